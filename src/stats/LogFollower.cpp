// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LogFollower.h"

#include "platform/AtomicFile.h"
#include "platform/Texts.h"

#include <algorithm>

namespace evidor {

LogFollower::LogFollower(const std::string& programDir) : m_path(joinPath(programDir, "evidor.log")) {}

LogUpdate LogFollower::load(ConnectionLog& log)
{
    LogUpdate update;
    update.change = LogChange::Reloaded;
    // The size when opened tells the room to leave: a quarter more bytes and records, so the
    // appends of a long session neither copy the log nor its records.
    const std::optional<FileIdentity> before = fileIdentity(m_path);
    const std::size_t expected = before ? static_cast<std::size_t>(before->size) : 0;
    const std::size_t spare = std::max<std::size_t>(expected / 4, 64 * 1024);
    WholeFile read = readFileBytes(m_path, kLogPadding, spare);
    if (!read) {
        log = ConnectionLog();
        m_present = false;
        m_identity = {};
        m_offset = 0;
        m_failed = fileIdentity(m_path);
        update.fault = read.fault;
        return update;
    }
    m_present = true;
    m_failed.reset();
    m_identity = read.identity;
    m_offset = read.size;
    LogParseOptions options;
    // About one record in 70 bytes; the spare records need not be exact, only usually enough.
    options.spareRecords = std::max<std::size_t>(read.size / 4 / 70, 1024);
    log = ConnectionLog::parse(
        FileView(std::move(read.bytes), read.size, read.size + kLogPadding, read.capacity + kLogPadding),
        options);
    update.skippedCount = log.skippedCount;
    update.firstSkipped = log.firstSkipped;
    return update;
}

LogUpdate LogFollower::poll(ConnectionLog& log)
{
    const std::optional<FileIdentity> now = fileIdentity(m_path);
    if (!m_present) {
        // Missing or unreadable before: read when it comes, or when it changed.
        if (!now || (m_failed && now->sameFile(*m_failed) && now->size == m_failed->size))
            return {};
        return load(log);
    }
    if (!now) {
        // Gone (or no longer a plain file): the log is empty, as a start would find it.
        LogUpdate update = load(log);
        return update;
    }
    if (!now->sameFile(m_identity) || now->size < m_offset)
        return load(log);
    if (now->size == m_offset)
        return {};

    // Grown: the bytes from the offset on, and the last few read before, which must not differ.
    const std::size_t overlap = static_cast<std::size_t>(std::min<std::uint64_t>(m_offset, kOverlap));
    WholeFile more = readFileFrom(m_path, m_offset - overlap);
    if (!more || !more.identity.sameFile(m_identity) || more.size < overlap ||
        more.view().substr(0, overlap) != log.bytes().substr(static_cast<std::size_t>(m_offset) - overlap))
        return load(log);
    const AppendResult added = log.append(more.view().substr(overlap));
    m_offset += more.size - overlap;
    LogUpdate update;
    update.change = LogChange::Appended;
    update.firstNew = added.firstRecord;
    update.skippedCount = added.skippedCount;
    update.firstSkipped = added.firstSkipped;
    return update;
}

std::string logUpdateMessage(const LogUpdate& update)
{
    if (update.fault)
        return tx("Evidor", "Neexistuje subor evidor.log");
    if (update.skippedCount > 0)
        return skippedLinesMessage(update.skippedCount, update.firstSkipped);
    return {};
}

} // namespace evidor
