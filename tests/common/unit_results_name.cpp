// The results file's name as read from the console, the own-file rule from a
// working directory of any depth and once the file is made, and the warning on
// an earlier run's file that could not be removed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

#include "common/frame.h"
#include "common/results_name.h"
#include "common/stop.h"
#include "common/textio.h"

namespace {

// Reads a name from text; what was read of it comes back in used, the console in printed.
std::string name_of(const std::string& text, long& used, std::string& printed, bool& stopped)
{
    // fmemopen takes a writable buffer and the stream reads straight from it, so the copy has to
    // outlive fclose. The length comes from size() and not from a terminator, so texts holding NUL
    // characters reach the reader whole.
    std::string buf = text;
    FILE* in = ::fmemopen(buf.data(), buf.size(), "r");
    std::string name;
    stopped = false;
    // The capture has to begin before the read and end after the catch: a refusal is printed
    // before Stop arrives here, and gtest allows one capture at a time, so it must be closed on
    // both paths.
    testing::internal::CaptureStdout();
    try {
        name = common::read_name(in);
    } catch (const common::Stop&) {
        stopped = true;
    }
    printed = testing::internal::GetCapturedStdout();
    // ftell gives the characters the reader took, not what stdio buffered ahead, and it needs the
    // stream still open. After a stop the name returned is empty.
    used = std::ftell(in);
    std::fclose(in);
    return name;
}

} // namespace

TEST(ResultsName, TheFirstWordOfItsLineIsTheName)
{
    const struct {
        std::string text;
        const char* name;
        // In the fourth case two newlines, two blanks, the 11 characters of the name, a blank, a
        // tab, a carriage return and the newline make 19, so "more" stays unread. The accented
        // name counts in bytes: 14 and its newline give 15.
        long used; // the answer's line, and no more
    } cases[] = {
        {"results.txt\n", "results.txt", 12},
        {"results.txt", "results.txt", 11},
        {"results.txt\nnext line\n", "results.txt", 12},
        {"\n\n  results.txt \t\r\nmore", "results.txt", 19},
        {std::string(127, 'r') + "\n", "", 128},
        {"r\xc3\xa9sultats.txt\n", "r\xc3\xa9sultats.txt", 15},
        {std::string(127, '\n') + "r.txt" + std::string(127, ' ') + "\n", "r.txt", 127 + 5 + 128},
    };
    for (const auto& c : cases) {
        long used;
        std::string printed;
        bool stopped;
        std::string name = name_of(c.text, used, printed, stopped);
        EXPECT_FALSE(stopped) << c.text << printed;
        EXPECT_EQ(name, *c.name ? c.name : std::string(127, 'r'));
        EXPECT_EQ(used, c.used) << c.text;
    }
}

TEST(ResultsName, AnythingElseIsRefusedAfterAtMost128CharactersOfAStretch)
{
    const std::string control =
        "\nError: the name of the results file holds a control character; a name is one word of printable characters.\n";
    const std::string words =
        "\nError: the name of the results file is more than one word; a name is one word without blanks.\n";
    const std::string none = "\nError: no name was given for the results file.\n";
    const std::string too_long = "\nError: the name of the results file is longer than 127 characters.\n";
    const std::string endless = "\nError: the line of the results file's name does not end after the name.\n";
    const struct {
        std::string text;
        const std::string& message;
        // Reading has to end at the character that decides: "my results.txt" at its fourth, the r
        // that begins a second word, and "  results.txt   my" at 2 + 11 + 3 + 1 = 17. The blanks
        // before the name, the name and the blanks after it are counted apart, hence 11 + 128 for
        // the endless line.
        long most; // at most this much is read
    } cases[] = {
        {std::string("CHECK\0\n", 7), control, 7},
        {std::string("\0CHECK\n", 7), control, 7},
        {"re\x7fsults.txt\n", control, 13},
        {"results.txt \x1b\n", control, 13},
        {"my results.txt\n", words, 4},
        {"  results.txt   my\n", words, 17},
        {std::string(128, 'r'), too_long, 128},
        {std::string(100000, 'r'), too_long, 128},
        {std::string(100000, '\0'), control, 128},
        {"", none, 0},
        {" \n\t\n", none, 4},
        {std::string(128, '\n') + "results.txt\n", none, 128},
        {"results.txt" + std::string(100000, ' '), endless, 11 + 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        long used;
        std::string printed;
        bool stopped;
        name_of(c.text, used, printed, stopped);
        EXPECT_TRUE(stopped);
        EXPECT_EQ(printed, c.message);
        EXPECT_LE(used, c.most);
    }
}

TEST(OwnFiles, TheRuleHoldsInADirectoryDeeperThanTheLongestPath)
{
    char top[] = "/tmp/deep-XXXXXX";
    ASSERT_NE(::mkdtemp(top), nullptr);
    char here[PATH_MAX];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(::chdir(top), 0);
    const std::string part(200, 'd');
    int depth = 0;
    // Each step is relative, so no single call gets a path over the limit. With a PATH_MAX of
    // 4096, length starts at 17 and grows by 201 a level: 20 levels give 4037, still within, and
    // the 21st gives 4238, which ends the loop with depth 21.
    for (std::size_t length = sizeof top; length <= PATH_MAX; length += part.size() + 1, ++depth) {
        ASSERT_EQ(::mkdir(part.c_str(), 0755), 0);
        ASSERT_EQ(::chdir(part.c_str()), 0);
    }
    char cwd[PATH_MAX];
    EXPECT_EQ(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::symlink("CHECK", "lc"), 0);
    ASSERT_EQ(::symlink(("../" + part + "/T.TXT").c_str(), "via"), 0);
    std::FILE* t = std::fopen("T.TXT", "w");
    ASSERT_NE(t, nullptr);
    std::fclose(t);
    const std::vector<std::string> own = {"CHECK", "T.TXT"};
    EXPECT_TRUE(common::names_protected_file("lc", own)) << "a link to a file not yet there";
    EXPECT_TRUE(common::names_protected_file("via", own)) << "a link to a file there";
    EXPECT_TRUE(common::names_protected_file("./CHECK", own));
    EXPECT_FALSE(common::names_protected_file("CHECK2", own));
    EXPECT_FALSE(common::names_protected_file("../CHECK", own)) << "the same name one directory up";
    for (const char* f : {"lc", "via", "T.TXT"})
        ::unlink(f);
    // rmdir takes only an empty directory, and part is relative to its parent, so the links and
    // the file go first and each level is left before it is removed.
    for (; depth > 0; --depth) {
        ASSERT_EQ(::chdir(".."), 0);
        ::rmdir(part.c_str());
    }
    ASSERT_EQ(::chdir(here), 0);
    ::rmdir(top);
}

TEST(OwnFiles, LinksAreFollowedWhetherTheirTargetExistsOrNot)
{
    char dir[] = "/tmp/textio-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    std::string d = dir;
    // A link's text is resolved from the directory that holds the link, so CHECK here means the
    // one in d, whatever the working directory. Neither CHECK nor T.TXT is ever made in this test.
    ASSERT_EQ(::symlink("CHECK", (d + "/dangling").c_str()), 0);
    ASSERT_EQ(::symlink("dangling", (d + "/twice").c_str()), 0);
    ASSERT_EQ(::symlink(".", (d + "/here").c_str()), 0);
    ASSERT_EQ(::symlink("other", (d + "/elsewhere").c_str()), 0);
    ASSERT_EQ(::symlink("loop", (d + "/loop").c_str()), 0);
    const std::vector<std::string> own = {d + "/CHECK", d + "/T.TXT"};
    EXPECT_TRUE(common::names_protected_file(d + "/dangling", own));
    EXPECT_TRUE(common::names_protected_file(d + "/twice", own));
    EXPECT_TRUE(common::names_protected_file(d + "/here/T.TXT", own));
    // The link here leads to d itself, so the .. after it means /tmp, and the directory's own name
    // leads back into d. Crossing out here/.. as text would give d inside d, which does not exist,
    // and the match would be missed.
    EXPECT_TRUE(common::names_protected_file(d + "/here/../" + d.substr(d.rfind('/') + 1) + "/CHECK", own));
    EXPECT_FALSE(common::names_protected_file(d + "/elsewhere", own));
    EXPECT_FALSE(common::names_protected_file(d + "/loop", own)) << "a loop of links ends the search";
    EXPECT_FALSE(common::names_protected_file(d + "/CHECK2", own));
    for (const char* n : {"dangling", "twice", "here", "elsewhere", "loop"})
        std::remove((d + "/" + n).c_str());
    ::rmdir(dir);
}

TEST(OwnFiles, AfterTheCreationTheFileItselfIsHeldAgainstEachOwnName)
{
    char dir[] = "/tmp/own-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string d = dir;
    // O_EXCL makes the call fail if the name exists, so fd belongs to a file made by this test. It
    // stays open through the checks because they are about that file and not about its name.
    const int fd = ::open((d + "/made").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    std::FILE* other = std::fopen((d + "/other").c_str(), "w");
    ASSERT_NE(other, nullptr);
    std::fclose(other);
    ASSERT_EQ(::link((d + "/made").c_str(), (d + "/hard").c_str()), 0);
    ASSERT_EQ(::symlink("made", (d + "/soft").c_str()), 0);
    ASSERT_EQ(::symlink("soft", (d + "/twice").c_str()), 0);
    // The name in question stands last, behind one that does not exist and one of a different
    // file, so neither of these may end the search early.
    for (const char* own : {"hard", "soft", "twice", "made"})
        EXPECT_TRUE(common::own_name_leads_to(fd, {d + "/none", d + "/other", d + "/" + own})) << own;
    EXPECT_FALSE(common::own_name_leads_to(fd, {d + "/none", d + "/other", d + "/MADE"}));
    ::close(fd);
    for (const char* n : {"made", "other", "hard", "soft", "twice"})
        std::remove((d + "/" + n).c_str());
    ::rmdir(dir);
}

TEST(StaleFiles, AFileThatCannotBeRemovedIsNamedUntilItIsWrittenAnew)
{
    // A file no one can remove, whoever runs the test.
    common::remove_stale({"/proc/version"});
    const std::string warnings = common::stale_warnings();
    // rfind with position 0 can match only at the start, so this tests the prefix; the reason in
    // the brackets is left open.
    EXPECT_EQ(warnings.rfind("Warning: the file /proc/version is left from an earlier run; it could not be removed (", 0),
              0u)
        << warnings;
    EXPECT_EQ(warnings.back(), '\n');
    EXPECT_EQ(warnings.find('\n'), warnings.size() - 1) << "one line";

    // A file written anew after the failed removal (another inode) is the run's own.
    char dir[] = "/tmp/stale-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string old_file = std::string(dir) + "/CHECK";
    std::FILE* f = std::fopen(old_file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(::chmod(dir, 0555), 0);
    const bool removable = ::unlink(old_file.c_str()) == 0; // as root the directory is no bar
    ASSERT_EQ(::chmod(dir, 0755), 0);
    if (!removable) {
        common::remove_stale({old_file.c_str()});
        EXPECT_NE(common::stale_warnings().find(old_file), std::string::npos);
        const std::string fresh = old_file + ".new";
        f = std::fopen(fresh.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        ASSERT_EQ(std::rename(fresh.c_str(), old_file.c_str()), 0);
        EXPECT_EQ(common::stale_warnings().find(old_file), std::string::npos);
    }
    ::unlink(old_file.c_str());
    ::rmdir(dir);
}
