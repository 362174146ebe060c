// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace evidor::test {

/// Runs `answer` on the message box that opens next, as soon as it is up. A box still open 3 s
/// later is a failure, closed with `closing` so the test goes on.
inline void whenBox(std::function<void(QMessageBox*)> answer,
                    QMessageBox::StandardButton closing = QMessageBox::Ok)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer, closing] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(box);
        QTimer::singleShot(3000, [b = QPointer<QMessageBox>(box), closing] {
            if (b && b->isVisible()) {
                ADD_FAILURE() << "the box stayed open";
                b->done(closing);
            }
        });
    });
    poll->start(20);
}

} // namespace evidor::test
