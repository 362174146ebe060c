#pragma once

#include "report/GridTable.h"

#include <string>

namespace evidor {

/// The grid as a Word document: RTF holding a row per grid row (the header row bold) and a column
/// per grid column, every cell with single borders, on A4 landscape. The rows go into tables of
/// 500 rows one under another, a one-point paragraph apart, so a long period opens in a time
/// that grows with its rows, not with their square. Word and
/// LibreOffice open it under a .doc name. The bytes are 7-bit ASCII; Slovak letters are Unicode
/// escapes with their Windows-1250 byte as the fallback.
std::string rtfDocument(const GridTable& table);

} // namespace evidor
