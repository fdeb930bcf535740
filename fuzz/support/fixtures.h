// Fixed files the targets keep beside their input: example data of the tree and record edits.
#pragma once

#include <string>
#include <string_view>

namespace varn::fuzz {

// A file of the source tree (examples/...), read once.
std::string sourceFile(const std::string& relativePath);

// One 82-byte experiment-file record: key and value cut or blank-padded to 80 columns, CR LF.
std::string experimentRecord(std::string_view key, std::string_view value);

// The image with the record of this 12-character key replaced.
std::string withRecord(std::string image, std::string_view key, std::string_view value);

}  // namespace varn::fuzz
