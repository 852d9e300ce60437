#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/storage/codecs.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"
#include "support/fixtures.h"

namespace quendral {
namespace {

TEST(Xml, ReadsAttributesThatTouchAndTellsEmptyFromAbsent) {
    const auto document =
        XmlDocument::Parse("<data><!-- it's --><a p=\"x > 'y'\"q=\"\" r=\"1\n2\">\"t\"x</a> <b/></data>");
    const XmlNode a = document.Root().Child("a");
    EXPECT_EQ(a.Attribute("p"), "x > 'y'");
    EXPECT_EQ(a.Attribute("q"), "");
    EXPECT_EQ(a.Attribute("r"), "1\n2");
    EXPECT_EQ(a.Attribute("s"), std::nullopt);
    EXPECT_EQ(a.Text(), "\"t\"x");
    EXPECT_EQ(document.Root().Children().size(), 2u);
    EXPECT_TRUE(document.Root().Child("none").Children().empty());
}

TEST(Xml, NamesTheFileAndLineOfAFault) {
    EXPECT_THAT([] { XmlDocument::Parse("<data>\n<a>\n</b></data>", "Levels.xml"); },
                testing::ThrowsMessage<FatalError>(testing::StartsWith("Levels.xml:3: ")));
    EXPECT_FALSE(XmlDocument::TryParse(""));
}

TEST(Bytes, AreBigEndianAndAShortReadFails) {
    ByteWriter writer;
    writer.WriteInt(-2);
    writer.WriteShort(0x18000);
    writer.WriteFloat(1.5);
    writer.WriteUTF("é");
    EXPECT_EQ(ToHex(writer.Data()),
              "FFFFFFFE"
              "8000"
              "3FC00000"
              "0002C3A9");

    ByteReader reader(std::string_view(writer.Data()).substr(0, 13));
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_EQ(reader.ReadShort(), -32768);
    EXPECT_EQ(reader.ReadFloat(), 1.5);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(reader.ReadUTF(), "");
    EXPECT_TRUE(reader.Failed());
}

TEST(Codecs, RefuseWhatIsDamagedOrTooLarge) {
    const Bytes plain(200000, 'x');
    const Bytes packed = Compress(plain);
    EXPECT_EQ(Uncompress(packed, plain.size()), plain);
    EXPECT_FALSE(Uncompress(packed, plain.size() - 1));
    EXPECT_FALSE(Uncompress(packed.substr(0, packed.size() - 1), plain.size()));
    EXPECT_EQ(FromHex("4a4B"), "JK");
    for (const char* text : {"4", "4G", "-1", " 1"}) EXPECT_FALSE(FromHex(text)) << text;
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Files, AWriteReplacesTheFileOrReportsWhyNot) {
    const TempDir folder;
    const auto path = folder.Path() / "a/b.txt";
    EXPECT_FALSE(WriteFile(path, "old"));
    EXPECT_FALSE(WriteFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_FALSE(ReadFile(path, 2));
    EXPECT_TRUE(WriteFile(path / "below_a_file", "x"));
    EXPECT_TRUE(WriteFile(path.parent_path(), "over a folder"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file is left";
}

}  // namespace
}  // namespace quendral
