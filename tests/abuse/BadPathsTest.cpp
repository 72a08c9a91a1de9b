// Open and Save of the game document against bad files and bad paths on the real file system:
// each is refused with a message that says why, and changes neither the game nor any file; a
// name with spaces and letters beyond ASCII simply works. After a good Save, the Save command
// rewrites that file only while it is the one the program left, and is never stuck when it
// cannot: it says why and offers Save As.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/RegularFile.h"
#include "framework/ShownFileName.h"
#include "model/PrismelDoc.h"
#include "tests/abuse/ChildProcess.h"
#include "tests/support/CapturingTest.h"
#include "tests/support/Completions.h"
#include "tests/support/DocSnapshot.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NotFound = "The file does not exist.";
constexpr const char* LinkToNothing = "It is a link to a file that does not exist.";
constexpr const char* NoFolder = "The folder does not exist.";
constexpr const char* NotAFile = "It is not a regular file.";
constexpr const char* AFolder = "It is a folder, not a file.";
constexpr const char* Denied = "Permission denied.";
constexpr const char* ReadOnlyFileSystem = "The file system is read-only.";
constexpr const char* DiskFull = "There is no space left on the device.";
constexpr const char* TooLong = "The name, or a part of it, is too long.";

// For any other cause, the message gives the system's own words.
std::string SystemSays(int error) { return std::generic_category().message(error) + "."; }

// A name that needs quoting in a shell and is not ASCII.
constexpr const char* AwkwardName = "Partie à deux — ☀ spiel.prisme";

// One part of a name longer than any file system takes (255 bytes).
const std::string OverlongName(256, 'n');

// Every path under root, relative to it, links not followed.
std::set<std::string> Tree(const std::string& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        names.insert(entry.path().lexically_relative(root).string());
    }
    return names;
}

// Every file's contents, every folder (as "/"), every link (as "-> target") and anything else
// (as "?") under root. A pipe is never opened.
std::map<std::string, std::string> Contents(const std::string& root) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        if (entry.is_symlink()) {
            contents[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            contents[name] = "/";
        } else if (entry.is_regular_file()) {
            contents[name] = ReadFile(entry.path().string());
        } else {
            contents[name] = "?";
        }
    }
    return contents;
}

// Gives the owner back what a case took away under root, so that the tree can be compared and
// removed. Folders are opened after they are unlocked.
void Unlock(const std::string& root) {
    ::chmod(root.c_str(), 0700);
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(root, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (!entry->is_symlink(error)) {
            ::chmod(entry->path().c_str(), entry->is_directory(error) ? 0700 : 0600);
        }
    }
}

// What a case needs from the machine. Root reads and writes through permission bits, so a
// case about them runs as nobody in a child process; a case about a full or read-only file
// system mounts a small one, in a child process with mounts of its own that end with it.
enum class Needs { Nothing, Unprivileged, OwnMounts };

ChildSetup ChildFor(Needs needs) {
    if (needs == Needs::Unprivileged) {
        return Unprivileged();
    }
    // An environment of its own makes a child process for a user who is not root, too.
    ChildSetup setup;
    setup.environment.emplace_back("PRISMEL_OWN_MOUNTS", "1");
    return setup;
}

bool WriteProcFile(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// Gives this process mounts of its own: a mount namespace, and for a user who is not root a
// user namespace too, in which that user may mount. Returns why not, when it cannot.
std::string EnterOwnMounts() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const int flags = uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    if (::unshare(flags) != 0) {
        return std::string("no mounts of its own for this process: ") + std::strerror(errno);
    }
    if (uid != 0 && (!WriteProcFile("/proc/self/setgroups", "deny") ||
                     !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                     !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))) {
        return "cannot map this user in a user namespace";
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("cannot make the mounts private: ") + std::strerror(errno);
    }
    return {};
}

// The file systems this process mounted, to take away before its folder is removed.
std::vector<std::string>& Mounted() {
    static std::vector<std::string> mounted;
    return mounted;
}

// A small memory file system at path, with mount -o's options.
void Mount(const std::string& path, unsigned long flags, const char* options) {
    fs::create_directories(path);
    if (::mount("tmpfs", path.c_str(), "tmpfs", flags, options) != 0) {
        ADD_FAILURE() << "cannot mount a file system at " << path << ": " << std::strerror(errno);
        return;
    }
    Mounted().push_back(path);
}

void MakeReadOnly(const std::string& mountPoint) {
    if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        ADD_FAILURE() << "cannot make " << mountPoint << " read-only: " << std::strerror(errno);
    }
}

// Goes on only where the case can be met: as nobody, or with mounts of its own, in a child
// process; in the parent the child's run has been recorded and the test ends.
#define PRISMEL_MEET(needs)                                                                 \
    if ((needs) != Needs::Nothing) {                                                        \
        PRISMEL_CONTINUE_IN_CHILD(ChildFor(needs));                                         \
    }                                                                                       \
    if ((needs) == Needs::Unprivileged) {                                                   \
        ASSERT_NE(::geteuid(), 0u);                                                         \
    } else if ((needs) == Needs::OwnMounts) {                                               \
        if (const std::string why_ = EnterOwnMounts(); !why_.empty()) {                     \
            GTEST_SKIP() << why_;                                                           \
        }                                                                                   \
    }

class BadPathTest : public CapturingTest {
protected:
    void SetUp() override {
        doc.SetRandomEngine(std::mt19937(11));
        doc.OnNewGame();
        doc.m_GuessBoard[0][0] = GreenMarble;
        doc.m_bFiredTop[2] = true;
        doc.SetTitle("before");
    }
    void TearDown() override {
        Unlock(dir.Path());
        for (auto mounted = Mounted().rbegin(); mounted != Mounted().rend(); ++mounted) {
            ::umount2(mounted->c_str(), MNT_DETACH);
        }
        Mounted().clear();
    }

    static std::string Refusal(const char* verb, const std::string& path,
                               const std::string& reason) {
        return std::string("Cannot ") + verb + " \"" + ShownFileName(path) + "\".\n" + reason;
    }

    TempDir dir;
    CPrismelDoc doc;
};

// A path to open or save, made in dir; an empty reason where the name must simply work.
struct PathCase {
    const char* name;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
    std::string (*make)(const TempDir& dir);
    std::string reason;
    Needs needs = Needs::Nothing;
    void (*lock)(const TempDir& dir) = nullptr;  // takes away what the case is about, once made
};

std::string Missing(const TempDir& dir) { return dir / "missing"; }
std::string InMissingFolder(const TempDir& dir) { return dir / "gone/file"; }
std::string DanglingLink(const TempDir& dir) {
    fs::create_symlink(dir / "nowhere", dir / "link");
    return dir / "link";
}
std::string LinkLoop(const TempDir& dir) {
    fs::create_symlink(dir / "loop-b", dir / "loop-a");
    fs::create_symlink(dir / "loop-a", dir / "loop-b");
    return dir / "loop-a";
}
std::string Directory(const TempDir& dir) {
    fs::create_directory(dir / "folder");
    return dir / "folder";
}
std::string LinkToDirectory(const TempDir& dir) {
    fs::create_directory(dir / "folder");
    fs::create_directory_symlink(dir / "folder", dir / "link");
    return dir / "link";
}
std::string NamedPipe(const TempDir& dir) {
    MakePipe(dir / "pipe");
    return dir / "pipe";
}
std::string OverlongPart(const TempDir& dir) { return dir / OverlongName; }
std::string ThroughAFile(const TempDir& dir) {
    WriteFile(dir / "plain", "their own words");
    return dir / "plain/file";
}
std::string AwkwardFile(const TempDir& dir) {
    fs::create_directory(dir / "mes parties");
    const std::string path = dir / (std::string("mes parties/") + AwkwardName);
    WriteFile(path, "their own words");
    return path;
}
std::string LinkToFile(const TempDir& dir) {
    WriteFile(dir / "target", "their own words");
    fs::create_symlink(dir / "target", dir / "link");
    return dir / "link";
}
std::string Secret(const TempDir& dir) {
    WriteFile(dir / "secret", "not yours to read");
    return dir / "secret";
}
std::string InClosedFolder(const TempDir& dir) {
    fs::create_directory(dir / "closed");
    WriteFile(dir / "closed/file", "not yours to read");
    return dir / "closed/file";
}
std::string InReadOnlyFolder(const TempDir& dir) {
    fs::create_directory(dir / "read-only");
    return dir / "read-only/saved";
}
std::string Kept(const TempDir& dir) {
    WriteFile(dir / "kept", "not yours to change");
    return dir / "kept";
}
std::string OnAFullFileSystem(const TempDir& dir) {
    // Its one inode is its root: no file can be made there.
    Mount(dir / "own-fs", 0, "size=64k,nr_inodes=1");
    return dir / "own-fs/saved";
}
std::string OnAReadOnlyFileSystem(const TempDir& dir) {
    Mount(dir / "own-fs", MS_RDONLY, "size=64k");
    return dir / "own-fs/saved";
}
// A file kept on a file system of its own, mounted with options.
std::string KeptOnAFileSystemWith(const TempDir& dir, const char* options) {
    Mount(dir / "own-fs", 0, options);
    WriteFile(dir / "own-fs/kept", "not yours to change");
    return dir / "own-fs/kept";
}
std::string KeptOnAFileSystemOfItsOwn(const TempDir& dir) { return KeptOnAFileSystemWith(dir, "size=64k"); }
// Room for its root and one file, which is there: nothing can be made beside it.
std::string KeptOnAFullFileSystem(const TempDir& dir) {
    return KeptOnAFileSystemWith(dir, "size=64k,nr_inodes=2");
}
std::string KeptInReadOnlyFolder(const TempDir& dir) {
    fs::create_directory(dir / "read-only");
    WriteFile(dir / "read-only/kept", "yours to change");
    return dir / "read-only/kept";
}
// The same file under a second name, in a folder where nothing can be made beside it: writing
// it in place would change the other name's contents too.
std::string LinkedInReadOnlyFolder(const TempDir& dir) {
    const std::string path = KeptInReadOnlyFolder(dir);
    fs::create_hard_link(path, dir / "read-only/other-name");
    return path;
}

void TakeRead(const TempDir& dir) { ::chmod((dir / "secret").c_str(), 0200); }
void TakeSearch(const TempDir& dir) { ::chmod((dir / "closed").c_str(), 0600); }
void TakeFolderWrite(const TempDir& dir) { ::chmod((dir / "read-only").c_str(), 0555); }
void TakeFileWrite(const TempDir& dir) { ::chmod((dir / "kept").c_str(), 0444); }
void TakeFileSystemWrite(const TempDir& dir) { MakeReadOnly(dir / "own-fs"); }

class OpenPathTest : public BadPathTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(OpenPathTest, RefusesWithItsReasonOrOpensWithoutReadingAndNeverChangesAFile) {
    PRISMEL_MEET(GetParam().needs);
    const std::string path = GetParam().make(dir);
    const std::map<std::string, std::string> files = Contents(dir.Path());
    std::error_code ignored;
    const bool existed = fs::is_regular_file(path, ignored);
    if (GetParam().lock) {
        GetParam().lock(dir);
    }
    const std::string game = Snapshot(doc);

    const bool opened = doc.OnOpenDocument(path);

    Unlock(dir.Path());
    EXPECT_EQ(Snapshot(doc), game);
    EXPECT_EQ(Contents(dir.Path()), files);
    if (!GetParam().reason.empty()) {
        EXPECT_FALSE(opened);
        EXPECT_EQ(messages, std::vector{Refusal("open", path, GetParam().reason)});
        EXPECT_EQ(doc.GetTitle(), "before");
        EXPECT_EQ(doc.GetPathName(), "");
    } else {
        ASSERT_TRUE(existed);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_EQ(doc.GetTitle(), fs::path(path).filename().string());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OpenPathTest,
    ::testing::Values(
        PathCase{"Missing", Missing, NotFound},
        PathCase{"InAMissingFolder", InMissingFolder, NoFolder},
        PathCase{"DanglingLink", DanglingLink, LinkToNothing},
        PathCase{"Directory", Directory, AFolder},
        PathCase{"LinkToDirectory", LinkToDirectory, AFolder},
        PathCase{"NamedPipe", NamedPipe, NotAFile},
        PathCase{"Device", [](const TempDir&) { return std::string("/dev/zero"); }, NotAFile},
        PathCase{"PartOfTheNameTooLong", OverlongPart, TooLong},
        PathCase{"ThroughAFileAsIfAFolder", ThroughAFile, NoFolder},
        PathCase{"LinksInALoop", LinkLoop, SystemSays(ELOOP)},
        PathCase{"UnreadableFile", Secret, Denied, Needs::Unprivileged, TakeRead},
        PathCase{"InAFolderThatCannotBeSearched", InClosedFolder, Denied, Needs::Unprivileged,
                 TakeSearch},
        PathCase{"SpacesAndNonAsciiLetters", AwkwardFile, ""},
        PathCase{"LinkToFile", LinkToFile, ""}),
    [](const auto& test) { return std::string(test.param.name); });

class SavePathTest : public BadPathTest, public ::testing::WithParamInterface<PathCase> {};

// Only the chosen name may appear; a refused save leaves every file as it was and is asked
// again next time.
TEST_P(SavePathTest, RefusesWithItsReasonOrWritesZeroBytesAndNothingBesideIt) {
    PRISMEL_MEET(GetParam().needs);
    const std::string path = GetParam().make(dir);
    std::map<std::string, std::string> files = Contents(dir.Path());
    if (GetParam().lock) {
        GetParam().lock(dir);
    }
    const std::string game = Snapshot(doc);
    answer = path;

    doc.OnFileSave();

    Unlock(dir.Path());
    EXPECT_EQ(Snapshot(doc), game);
    if (!GetParam().reason.empty()) {
        EXPECT_EQ(messages, std::vector{Refusal("save", path, GetParam().reason)});
        EXPECT_EQ(Contents(dir.Path()), files);
        EXPECT_EQ(doc.GetPathName(), "");
        answer.reset();
        doc.OnFileSave();
        EXPECT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests.back().proposedName, "Untitled");
    } else {
        EXPECT_TRUE(messages.empty());
        files[fs::path(path).lexically_relative(dir.Path()).string()] = "";
        EXPECT_EQ(Contents(dir.Path()), files);
        EXPECT_EQ(doc.GetPathName(), path);
    }
}

std::string NewAwkwardName(const TempDir& dir) {
    fs::create_directory(dir / "mes parties");
    return dir / (std::string("mes parties/") + AwkwardName);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SavePathTest,
    ::testing::Values(
        PathCase{"MissingFolder", InMissingFolder, NoFolder},
        PathCase{"DanglingLinkMakesNoFileWhereItPoints", DanglingLink, LinkToNothing},
        PathCase{"Directory", Directory, AFolder},
        PathCase{"LinkToDirectory", LinkToDirectory, AFolder},
        PathCase{"NamedPipe", NamedPipe, NotAFile},
        // /dev/full fails every write, but it is a device, never opened.
        PathCase{"DevFull", [](const TempDir&) { return std::string("/dev/full"); }, NotAFile},
        PathCase{"PartOfTheNameTooLong", OverlongPart, TooLong},
        PathCase{"ThroughAFileAsIfAFolder", ThroughAFile, NoFolder},
        PathCase{"LinksInALoop", LinkLoop, SystemSays(ELOOP)},
        PathCase{"IntoAReadOnlyFolder", InReadOnlyFolder, Denied, Needs::Unprivileged,
                 TakeFolderWrite},
        PathCase{"OverAReadOnlyFile", Kept, Denied, Needs::Unprivileged, TakeFileWrite},
        PathCase{"OntoAFullFileSystem", OnAFullFileSystem, DiskFull, Needs::OwnMounts},
        PathCase{"OntoAReadOnlyFileSystem", OnAReadOnlyFileSystem, ReadOnlyFileSystem,
                 Needs::OwnMounts},
        PathCase{"OverAFileOnAReadOnlyFileSystem", KeptOnAFileSystemOfItsOwn, ReadOnlyFileSystem,
                 Needs::OwnMounts, TakeFileSystemWrite},
        PathCase{"OverAHardLinkedFileInAReadOnlyFolder", LinkedInReadOnlyFolder, Denied,
                 Needs::Unprivileged, TakeFolderWrite},
        PathCase{"SpacesAndNonAsciiLetters", NewAwkwardName, ""},
        PathCase{"ReplacingAFileWithSpacesAndNonAsciiLetters", AwkwardFile, ""},
        // The link itself is replaced; the file it pointed to keeps its contents.
        PathCase{"ReplacingALinkToAFile", LinkToFile, ""},
        // Where no file can be made beside it, the file is written in place.
        PathCase{"ReplacingAFileInAReadOnlyFolder", KeptInReadOnlyFolder, "", Needs::Unprivileged,
                 TakeFolderWrite},
        PathCase{"ReplacingAFileOnAFullFileSystem", KeptOnAFullFileSystem, "", Needs::OwnMounts}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BadPathTest, SaveIntoAFolderRemovedAfterTheDialogClosedIsReportedAndMakesNothing) {
    fs::create_directory(dir / "chosen");
    const std::string path = dir / "chosen/saved";
    answer = path;
    afterDialog = [this] { fs::remove(dir / "chosen"); };
    const std::string game = Snapshot(doc);

    EXPECT_FALSE(Finished(doc.DoSave(nullptr)));

    EXPECT_EQ(messages, std::vector{Refusal("save", path, NoFolder)});
    EXPECT_TRUE(Tree(dir.Path()).empty());
    EXPECT_EQ(Snapshot(doc), game);
    // The program goes on: the next save asks again and works.
    boxes.Clear();
    answer = dir / "saved";
    afterDialog = nullptr;
    EXPECT_TRUE(Finished(doc.DoSave(nullptr)));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Tree(dir.Path()), std::set<std::string>{"saved"});
}

// Save As onto a file that exists: while the box asks whether to replace it, another program
// puts a link to its own file at that name. The name is replaced; the other file is never
// emptied, and the file at the name is the program's own, which the next Save rewrites.
struct SwapCase {
    const char* name;
    friend void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }
    void (*swap)(const std::string& victim, const std::string& staging);
};

class SwappedWhileAskedTest : public BadPathTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwappedWhileAskedTest, ReplacesTheNameAndNeverWritesThroughIt) {
    PRISMEL_MEET(Needs::Unprivileged);
    const std::string victim = dir / "victim";
    const std::string path = dir / "x";
    WriteFile(victim, std::string(41, 'v'));
    WriteFile(path, "");
    answer = path;
    afterDialog = [&] {
        GetParam().swap(victim, dir / ".t");
        fs::rename(dir / ".t", path);
    };

    EXPECT_TRUE(Finished(doc.DoSave(nullptr)));

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadFile(victim), std::string(41, 'v'));
    EXPECT_EQ(fs::hard_link_count(victim), 1u);
    EXPECT_EQ(Tree(dir.Path()), (std::set<std::string>{"victim", "x"}));
    const fs::file_status written = fs::symlink_status(path);
    EXPECT_EQ(written.type(), fs::file_type::regular);
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(fs::hard_link_count(path), 1u);
    EXPECT_EQ(doc.GetPathName(), path);
    afterDialog = nullptr;
    answer.reset();
    doc.OnFileSave();
    EXPECT_TRUE(requests.size() == 1 && messages.empty()) << "the next Save did not rewrite it";
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, SwappedWhileAskedTest,
    ::testing::Values(
        SwapCase{"SymbolicLink",
                 [](const std::string& victim, const std::string& staging) {
                     fs::create_symlink(fs::path(victim).filename(), staging);
                 }},
        SwapCase{"HardLink", [](const std::string& victim, const std::string& staging) {
                     fs::create_hard_link(victim, staging);
                 }}),
    [](const auto& test) { return std::string(test.param.name); });

// The replaced file's permissions are the new one's.
TEST_F(BadPathTest, ReplacingAFileKeepsItsPermissions) {
    const std::string path = dir / "shared";
    WriteFile(path, "old");
    ::chmod(path.c_str(), 0604);
    answer = path;

    EXPECT_TRUE(Finished(doc.DoSave(nullptr)));

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

// On a full disk the old file is written in place only when what is written fits in its room:
// otherwise the write would fail midway and leave the file cut short. A larger write is refused
// and the old file stays as it was.
TEST_F(BadPathTest, OnAFullDiskALargerWriteIsRefusedAndLeavesTheOldFileWhole) {
    PRISMEL_MEET(Needs::OwnMounts);
    const std::string path = KeptOnAFullFileSystem(dir);
    const std::string old = ReadFile(path);
    const std::string larger(64 * 1024, 'x');

    const WrittenFile written = WriteRegularFile(path, larger);

    EXPECT_EQ(written.outcome.reason, FileReason::NoSpace);
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(Tree(dir / "own-fs"), std::set<std::string>{"kept"});
}

// What the Save command does once the file it wrote has been changed or taken away.
enum class Then {
    Rewrites,                 // without a word
    AsksForAName,             // as after Open, offering "Untitled": the name holds another's file
    SaysWhyThenOffersSaveAs,  // offering the file's own full path, where the player last saved
};

// After a good Save to games/saved, someone changes things (change), then something is taken
// away (lock), and the player presses Ctrl+S.
struct AfterSaveCase {
    const char* name;
    friend void PrintTo(const AfterSaveCase& c, std::ostream* os) { *os << c.name; }
    Then then;
    std::string reason;  // for SaysWhyThenOffersSaveAs
    void (*change)(const std::string& games, const std::string& saved) = nullptr;
    void (*lock)(const std::string& games, const std::string& saved) = nullptr;
    Needs needs = Needs::Nothing;
    const char* mountOptions = nullptr;  // games is a file system of its own with these options
};

timespec ModifiedTime(const std::string& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mtim;
}

void SetModifiedTime(const std::string& path, timespec modified) {
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << std::strerror(errno);
}

// What others do to games/saved, or to its folder, after the program saved it.
void DeleteIt(const std::string&, const std::string& saved) { fs::remove(saved); }
void WriteOverIt(const std::string&, const std::string& saved) { WriteFile(saved, "theirs"); }
void TouchItEarlier(const std::string&, const std::string& saved) {
    timespec earlier = ModifiedTime(saved);
    earlier.tv_sec -= 3600;
    SetModifiedTime(saved, earlier);
}
// Only the file's number tells this one from ours: same size, same time.
void RenameAnEmptyFileOfTheSameTimeOverIt(const std::string& games, const std::string& saved) {
    const std::string other = games + "/other";
    WriteFile(other, "");
    SetModifiedTime(other, ModifiedTime(saved));
    fs::rename(other, saved);
}
void PutAFolderInItsPlace(const std::string&, const std::string& saved) {
    fs::remove(saved);
    fs::create_directory(saved);
}
void PutAPipeInItsPlace(const std::string&, const std::string& saved) {
    fs::remove(saved);
    MakePipe(saved);
}
void PutALinkToNothingInItsPlace(const std::string& games, const std::string& saved) {
    fs::remove(saved);
    fs::create_symlink(games + "/nowhere", saved);
}
void RemoveItsFolder(const std::string& games, const std::string&) { fs::remove_all(games); }
// On a file system with room for its root and one file: another file takes the freed place.
void DeleteItAndFillItsPlace(const std::string& games, const std::string& saved) {
    fs::remove(saved);
    WriteFile(games + "/filler", "");
}

// What is taken away from the player afterwards.
void MakeFolderReadOnly(const std::string& games, const std::string&) {
    ::chmod(games.c_str(), 0555);
}
void MakeFolderUnsearchable(const std::string& games, const std::string&) {
    ::chmod(games.c_str(), 0);
}
void MakeFileReadOnly(const std::string&, const std::string& saved) {
    ::chmod(saved.c_str(), 0444);
}
void MakeFileSystemReadOnly(const std::string& games, const std::string&) { MakeReadOnly(games); }

class SaveAgainTest : public BadPathTest, public ::testing::WithParamInterface<AfterSaveCase> {};

TEST_P(SaveAgainTest, RewritesOnlyItsOwnUnchangedFileAndIsNeverStuck) {
    const AfterSaveCase& c = GetParam();
    PRISMEL_MEET(c.needs);
    const std::string games = dir / "games";
    fs::create_directory(games);
    if (c.mountOptions) {
        Mount(games, 0, c.mountOptions);
    }
    const std::string saved = games + "/saved";
    answer = saved;
    doc.OnFileSave();
    ASSERT_EQ(doc.GetPathName(), saved);
    ASSERT_TRUE(messages.empty());
    requests.clear();
    answer.reset();
    const std::string game = Snapshot(doc);
    if (c.change) {
        c.change(games, saved);
    }
    std::map<std::string, std::string> files = Contents(dir.Path());
    const timespec theirTime = ModifiedTime(saved);
    if (c.lock) {
        c.lock(games, saved);
    }

    switch (c.then) {
    case Then::Rewrites:
        doc.OnFileSave();
        doc.OnFileSave();  // the first rewrite left a file the second one recognises
        Unlock(dir.Path());
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(requests.empty());
        files["games/saved"] = "";
        EXPECT_EQ(Contents(dir.Path()), files);
        EXPECT_EQ(doc.GetPathName(), saved);
        break;
    case Then::AsksForAName: {
        doc.OnFileSave();  // cancelled
        Unlock(dir.Path());
        EXPECT_TRUE(messages.empty());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_FALSE(requests[0].open);
        EXPECT_EQ(requests[0].proposedName, "Untitled");
        EXPECT_EQ(Contents(dir.Path()), files);
        const timespec now = ModifiedTime(saved);
        EXPECT_TRUE(now.tv_sec == theirTime.tv_sec && now.tv_nsec == theirTime.tv_nsec)
            << "what is at the name now was written over";
        EXPECT_EQ(doc.GetPathName(), saved);
        break;
    }
    case Then::SaysWhyThenOffersSaveAs: {
        const std::string why = Refusal("save", saved, c.reason);
        doc.OnFileSave();  // cancelled: nothing changes
        EXPECT_EQ(messages, std::vector{why});
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_FALSE(requests[0].open);
        EXPECT_EQ(requests[0].title, "Save As");
        EXPECT_EQ(requests[0].proposedName, saved);
        EXPECT_EQ(doc.GetPathName(), saved);
        EXPECT_EQ(doc.GetTitle(), "saved");

        // The next Save says why again, and saves where the player now says; the Save after
        // that rewrites the new file without a word.
        const std::string elsewhere = dir / "elsewhere";
        answer = elsewhere;
        doc.OnFileSave();
        answer.reset();
        doc.OnFileSave();
        Unlock(dir.Path());
        EXPECT_EQ(messages, (std::vector{why, why}));
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].proposedName, saved);
        EXPECT_EQ(doc.GetPathName(), elsewhere);
        files["elsewhere"] = "";
        EXPECT_EQ(Contents(dir.Path()), files);
        break;
    }
    }
    EXPECT_EQ(Snapshot(doc), game);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveAgainTest,
    ::testing::Values(
        AfterSaveCase{"Unchanged", Then::Rewrites, ""},
        // The file has vanished: the player may have meant it, so the program asks where now.
        AfterSaveCase{"DeletedFromItsFolder", Then::SaysWhyThenOffersSaveAs, NotFound, DeleteIt},
        // The file itself can still be written.
        AfterSaveCase{"FolderMadeReadOnly", Then::Rewrites, "", nullptr, MakeFolderReadOnly,
                      Needs::Unprivileged},
        AfterSaveCase{"RewrittenByAnotherProgram", Then::AsksForAName, "", WriteOverIt},
        AfterSaveCase{"TouchedToAnotherTime", Then::AsksForAName, "", TouchItEarlier},
        AfterSaveCase{"ReplacedByAnotherEmptyFileOfTheSameTime", Then::AsksForAName, "",
                      RenameAnEmptyFileOfTheSameTimeOverIt},
        AfterSaveCase{"ReplacedByAFolder", Then::AsksForAName, "", PutAFolderInItsPlace},
        AfterSaveCase{"ReplacedByANamedPipe", Then::AsksForAName, "", PutAPipeInItsPlace},
        AfterSaveCase{"ReplacedByALinkToNothing", Then::AsksForAName, "",
                      PutALinkToNothingInItsPlace},
        AfterSaveCase{"FolderRemoved", Then::SaysWhyThenOffersSaveAs, NoFolder, RemoveItsFolder},
        AfterSaveCase{"FileMadeReadOnly", Then::SaysWhyThenOffersSaveAs, Denied, nullptr,
                      MakeFileReadOnly, Needs::Unprivileged},
        // Root could write it, but a file made read-only is the player's word to leave it be.
        AfterSaveCase{"FileMadeReadOnlyAndTheProgramMayWriteAnyFile", Then::SaysWhyThenOffersSaveAs, Denied,
                      nullptr, MakeFileReadOnly},
        AfterSaveCase{"FolderMadeUnsearchable", Then::SaysWhyThenOffersSaveAs, Denied, nullptr,
                      MakeFolderUnsearchable, Needs::Unprivileged},
        AfterSaveCase{"FileSystemMadeReadOnly", Then::SaysWhyThenOffersSaveAs, ReadOnlyFileSystem,
                      nullptr, MakeFileSystemReadOnly, Needs::OwnMounts, "size=64k"},
        AfterSaveCase{"DeletedFromAFullFileSystem", Then::SaysWhyThenOffersSaveAs, NotFound,
                      DeleteItAndFillItsPlace, nullptr, Needs::OwnMounts, "size=64k,nr_inodes=2"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
