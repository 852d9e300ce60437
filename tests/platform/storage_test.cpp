/*
 * Checks the readers and writers below the game's saves: XML, big-endian bytes, compression, hex,
 * files on disk and the hold on the storage folder. The file and folder tests work in temporary
 * folders and use forked children to stand for other processes. WriteFile and Storage::Hold return
 * an error code, so EXPECT_FALSE on them means that they succeeded.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/storage/codecs.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"
#include "support/fixtures.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

// A process id that no process has now: that of a child that has ended.
pid_t EndedProcess() {
    // The child leaves by _exit, so it runs none of the exit handlers copied from the test
    // program. The wait is needed because a child that has ended keeps its id in use until its
    // parent collects it.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// What Storage::Hold gives in another process, which ends at once.
std::error_code HoldInAnotherProcess() {
    // The child starts with a copy of this process's memory and so asks for the same folder. Its
    // error number comes back as the exit status, where 0 means that it got the hold; -1 means
    // that it did not exit normally.
    const pid_t child = fork();
    if (child == 0) _exit(Storage::Hold().value());
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::generic_category()};
}

TEST(Xml, ReadsAttributesThatTouchAndTellsEmptyFromAbsent) {
    // Holds the awkward cases at once: an apostrophe in a comment, a > inside quotes, attributes
    // with no space between them and a line break in a value, which is kept as it is.
    const auto document =
        XmlDocument::Parse("<data><!-- it's --><a p=\"x > 'y'\"q=\"\" r=\"1\n2\">\"t\"x</a> <b/></data>");
    const XmlNode a = document.Root().Child("a");
    EXPECT_EQ(a.Attribute("p"), "x > 'y'");
    EXPECT_EQ(a.Attribute("q"), "");
    EXPECT_EQ(a.Attribute("r"), "1\n2");
    EXPECT_EQ(a.Attribute("s"), std::nullopt);
    EXPECT_EQ(a.Text(), "\"t\"x");
    // Neither the comment nor the space between the elements counts as a child.
    EXPECT_EQ(document.Root().Children().size(), 2u);
    // A missing child gives an empty node, so calls can be chained without a check.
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
    // Only the low 16 bits are written, so 0x18000 becomes 8000 and is read back as -32768.
    writer.WriteShort(0x18000);
    writer.WriteFloat(1.5);
    writer.WriteUTF("é");
    EXPECT_EQ(ToHex(writer.Data()),
              "FFFFFFFE"
              "8000"
              "3FC00000"
              "0002C3A9");

    // The 14 bytes are cut by one. The text's length prefix still says 2 while a single byte is
    // left, so that read gives an empty string and marks the reader as failed.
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
    // The second argument is the largest size allowed: exactly enough passes and one byte less is
    // refused.
    EXPECT_EQ(Uncompress(packed, plain.size()), plain);
    EXPECT_FALSE(Uncompress(packed, plain.size() - 1));
    EXPECT_FALSE(Uncompress(packed.substr(0, packed.size() - 1), plain.size()));
    EXPECT_EQ(FromHex("4a4B"), "JK");
    // Refused in turn: an odd number of digits, a letter that is no hex digit, a sign and a space.
    for (const char* text : {"4", "4G", "-1", " 1"}) EXPECT_FALSE(FromHex(text)) << text;
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Files, AWriteReplacesTheFileOrReportsWhyNot) {
    const TempDir folder;
    const auto path = folder.Path() / "a/b.txt";
    EXPECT_FALSE(WriteFile(path, "old"));
    EXPECT_FALSE(WriteFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    // The limit is 2 bytes and the file has 3; it is refused, not cut short.
    EXPECT_FALSE(ReadFile(path, 2));
    EXPECT_TRUE(WriteFile(path / "below_a_file", "x"));
    EXPECT_TRUE(WriteFile(path.parent_path(), "over a folder"));
    // Just the folder "a" may remain. A temporary file for the write over "a" would lie beside it
    // and be counted here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file is left";
}

TEST(Files, AReadWaitsForNoWriterOfAPipe) {
    const TempDir folder;
    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A plain open for reading would block until something opened the pipe for writing, and the
    // test would hang.
    EXPECT_EQ(ReadFile(pipe), "");
}

TEST(Files, AWriteGoesThroughSymbolicLinks) {
    const TempDir folder;
    const fs::path target = folder.Path() / "real/target.txt";
    ASSERT_FALSE(WriteFile(target, "old"));
    // A relative link counts from the folder it lies in, not from the current one. The chain leads
    // through it to the real file.
    fs::create_symlink("real/target.txt", folder.Path() / "relative");
    fs::create_symlink(folder.Path() / "relative", folder.Path() / "chain");
    EXPECT_FALSE(WriteFile(folder.Path() / "chain", "new"));
    EXPECT_EQ(ReadFile(target), "new");
    // Replacing the file by its given name would have turned the link into an ordinary file and
    // left the target old.
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "chain") && fs::is_symlink(folder.Path() / "relative"));

    fs::create_symlink("made/here.txt", folder.Path() / "dangling");
    // The target and its folder do not exist yet, and the write through the link has to make both.
    EXPECT_FALSE(WriteFile(folder.Path() / "dangling", "made"));
    EXPECT_EQ(ReadFile(folder.Path() / "made/here.txt"), "made");

    fs::create_symlink("loop", folder.Path() / "loop");
    EXPECT_EQ(WriteFile(folder.Path() / "loop", "x"), std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "loop"));
    // The six are real, relative, chain, dangling, made and loop, so no temporary file is left
    // over.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 6);
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1);
}

TEST(Files, AWriteRemovesTheTemporaryFilesThatEndedWritersLeftBesideIt) {
    const TempDir folder;
    const std::string ended = std::to_string(EndedProcess());
    // The parent of this process is waiting for it, so its id belongs to a running process.
    const std::string running = std::to_string(getppid());
    const std::string left = "save.xml." + ended + ".tmp";
    // A leftover goes only if its whole name is the target's name, the plain id of an ended
    // process and .tmp. Each of these differs in one point, such as a longer file name, a leading
    // zero or something after the end.
    const std::string kept[] = {
        "save.xml." + running + ".tmp",  // may be being written
        "other.xml." + ended + ".tmp",  "xsave.xml." + ended + ".tmp", "save.xml.tmp",
        "save.xml.0" + ended + ".tmp",  "save.xml.-" + ended + ".tmp", "save.xml." + ended + "x.tmp",
        "save.xml." + ended + ".tmp.1",
    };
    ASSERT_FALSE(WriteFile(folder.Path() / left, "part"));
    // These writes are for files with other names, so they do not clear one another away; just the
    // write of save.xml may do that.
    for (const std::string& name : kept) ASSERT_FALSE(WriteFile(folder.Path() / name, "part"));
    ASSERT_FALSE(WriteFile(folder.Path() / "save.xml", "whole"));
    EXPECT_FALSE(fs::exists(folder.Path() / left));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
    EXPECT_EQ(ReadFile(folder.Path() / "save.xml"), "whole");
}

TEST(Storage, OneProcessAtATimeHoldsAFolder) {
    const TempDir folder;
    Storage::SetFolder(folder.Path() / "made");
    const std::error_code busy = std::make_error_code(std::errc::resource_unavailable_try_again);
    EXPECT_FALSE(Storage::Hold());
    EXPECT_EQ(HoldInAnotherProcess(), busy);
    // Asking again must neither fail nor give up the hold, which the next check from outside
    // confirms.
    EXPECT_FALSE(Storage::Hold()) << "the holder holds it again";
    EXPECT_EQ(HoldInAnotherProcess(), busy);
    Storage::Release();
    EXPECT_FALSE(HoldInAnotherProcess());

    EXPECT_FALSE(Storage::Hold());
    // Changing the folder lets go of the old one, so the child's attempt at "made" further down
    // must succeed although Release was not called in between.
    Storage::SetFolder(folder.Path() / "other");
    EXPECT_FALSE(HoldInAnotherProcess()) << "another folder is free";
    EXPECT_FALSE(Storage::Hold()) << "and the first is let go";
    Storage::SetFolder(folder.Path() / "made");
    EXPECT_FALSE(HoldInAnotherProcess());
    Storage::Release();
}

}  // namespace
}  // namespace quendral
