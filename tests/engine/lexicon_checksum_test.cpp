// The checksum after the lexicon data: every single changed byte of a compiled lexicon
// is found at load, files without a checksum load as before, and the errors name the file.
#include "engine/lexicon_checksum.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/georgian.h"
#include "fixture.h"

namespace zelvorin {
namespace {

using testing::Installation;
using testing::MinimalLexicon;

// The error of loading the installation's engine, as a person reads it; "" when it loads.
std::string NamedLoadError(const Installation& inst) {
  try {
    inst.Engine();
  } catch (const LexiconError& e) {
    return e.Named();
  } catch (const Error& e) {
    return std::string("not a LexiconError: ") + e.what();
  }
  return "";
}

TEST(LexiconChecksum, Crc32OfKnownTexts) {
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);  // the check value of the CRC-32 of zip
}

// The checksum a byte at a time, bit by bit: the reference for the one that takes eight
// bytes at once.
uint32_t LiteralCrc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) {
    c ^= static_cast<unsigned char>(b);
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

TEST(LexiconChecksum, Crc32AsTheBitwiseChecksumOnEveryLengthAndPlace) {
  std::mt19937 random(3);
  std::string bytes(3000, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  for (size_t from = 0; from < 9; ++from) {
    for (size_t length = 0; from + length <= bytes.size(); length += length < 40 ? 1 : 97) {
      const std::string_view piece = std::string_view(bytes).substr(from, length);
      ASSERT_EQ(Crc32(piece), LiteralCrc32(piece)) << from << " " << length;
    }
  }
}

TEST(LexiconChecksum, EveryChangedByteOfACompiledLexiconIsFound) {
  const Installation inst(MinimalLexicon());
  const std::string path = inst.File("geo.bin");
  const std::string file = testing::ReadFile(path);
  // The data before the trailer is what the loader decodes, ended by the byte 26.
  const std::string_view data = VerifiedLexiconData(file, path);
  ASSERT_LT(data.size(), file.size());
  EXPECT_EQ(file[data.size()], '\x1a');
  // Every other value of every byte, the trailer's own included.
  for (size_t i = 0; i < file.size(); ++i) {
    for (int delta = 1; delta < 256; ++delta) {
      std::string damaged = file;
      damaged[i] = static_cast<char>(static_cast<unsigned char>(file[i]) + delta);
      EXPECT_THROW(VerifiedLexiconData(damaged, path), LexiconError) << i << " " << delta;
    }
  }
  // And through the engine's load, one change at each place, with the file named.
  for (size_t i = 0; i < file.size(); ++i) {
    std::string damaged = file;
    damaged[i] = static_cast<char>(file[i] ^ 0x40);
    testing::WriteFile(path, damaged);
    const std::string error = NamedLoadError(inst);
    EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << i << ": " << error;
  }
  testing::WriteFile(path, file);
  EXPECT_EQ(NamedLoadError(inst), "");
}

TEST(LexiconChecksum, AFileWithoutChecksumLoadsAsBefore) {
  const Installation inst(MinimalLexicon());
  const std::string path = inst.File("geo.bin");
  const std::string file = testing::ReadFile(path);
  const std::string_view data = VerifiedLexiconData(file, path);
  // The bytes a compiler without checksum wrote: the rows alone.
  testing::WriteFile(path, std::string(data));
  EXPECT_EQ(NamedLoadError(inst), "");
  EXPECT_EQ(inst.Engine()->Stems.Items, MinimalLexicon().Stems);
  // A reader that knows no checksum stops at the byte 26: the trailer reaches no section.
  EXPECT_EQ(WithChecksum(std::string(data)), file);
}

TEST(LexiconChecksum, LoadErrorsNameTheLexicon) {
  const Installation inst(MinimalLexicon());
  const std::string path = inst.File("geo.bin");
  // Rows without their markers: the design's list error, with the file's name.
  testing::WriteFile(path, WithChecksum(std::string("\x01\x02\x00", 3)));
  EXPECT_EQ(NamedLoadError(inst),
            "Cannot load the lexicon \"" + path + "\". List index out of bounds (1)");
  std::remove(path.c_str());
  EXPECT_EQ(NamedLoadError(inst), "Cannot load the lexicon \"" + path + "\". File not found");
  // The engine's own texts stay those of the design.
  try {
    inst.Engine();
    ADD_FAILURE() << "loaded without a lexicon";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
}

}  // namespace
}  // namespace zelvorin
