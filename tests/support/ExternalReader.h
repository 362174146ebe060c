// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evidor::test {

/// A program outside the project that reads what we write, and the Debian package it comes
/// from (named in tools/lib.sh), so a failure says what to install.
struct Reader
{
    std::string program; ///< a name looked up on PATH, or an absolute path
    std::string package;
};

inline const Reader kWmf2svg{"wmf2svg", "libwmf-bin"};
/// Debian's own interpreter: a pyenv or virtualenv python3 on PATH lacks Debian's modules.
inline const Reader kPythonXlrd{"/usr/bin/python3", "python3-xlrd"};
inline const Reader kLibreOffice{"soffice", "libreoffice-calc and libreoffice-writer"};
inline const Reader kUnrtf{"unrtf", "unrtf"};
inline const Reader kPdftotext{"pdftotext", "poppler-utils"};

/// What one run of a reader printed and how it ended.
struct ReaderRun
{
    std::string out;
    std::string err;
    int exitCode = -1; ///< -1 when it did not start or was ended by a signal or the time limit
};

/// Runs `reader.program args...`, with `stdinFile` on its standard input when not empty (else
/// nothing), and captures what it prints. Succeeds only when the program ran and exited with 0;
/// otherwise the failure names the command, the package to install when the program is missing,
/// the exit status and what it wrote to stderr. Use it as
///     ASSERT_TRUE(test::runReader(test::kWmf2svg, {"-o", svg, wmf}, run));
/// and check run.out or the files the reader wrote. A reader still running after `timeoutSeconds`
/// is killed and fails the run.
::testing::AssertionResult runReader(const Reader& reader, const std::vector<std::string>& args,
                                     ReaderRun& run, const std::string& stdinFile = {},
                                     int timeoutSeconds = 120);

/// Converts `input` with LibreOffice headless to `format` ("csv", "pdf", "txt:Text", ...) into
/// `outDir`, with a profile of its own in `outDir` so parallel tests do not share one; the
/// converted file is `outDir`/<input's stem>.<format's extension>.
::testing::AssertionResult convertWithLibreOffice(const std::string& input, const std::string& format,
                                                  const std::string& outDir, ReaderRun& run);

} // namespace evidor::test
