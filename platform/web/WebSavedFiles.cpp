// Saved files as downloads. The page's file system keeps modification times to the second only,
// too coarse to tell two saves apart; the page notes instead each opening for writing.
#include "platform/web/WebSavedFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/FrameworkStrings.h"
#include "framework/Resources.h"

extern "C" {
void prismel_watch_saved_files(const char* folder);
int prismel_take_written(const char* path);
void prismel_offer_download(const char* name, const unsigned char* bytes, int size);
}

namespace {

constexpr const char* SavedFolder = "/saved";

}  // namespace

std::string CWebSavedFiles::PathFor(const std::string& proposedName) {
    std::string name = std::filesystem::path(proposedName).filename().string();
    if (name.empty()) {
        name = AfxLoadString(AFX_IDS_UNTITLED);
    }
    if (m_paths.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(SavedFolder, ignored);
        prismel_watch_saved_files(SavedFolder);
    }
    const std::string path = std::string(SavedFolder) + "/" + name;
    m_paths.insert(path);
    return path;
}

void CWebSavedFiles::OfferWritten() {
    for (const std::string& path : m_paths) {
        struct stat status {};
        if (!prismel_take_written(path.c_str()) || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        std::ifstream file(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        prismel_offer_download(std::filesystem::path(path).filename().string().c_str(), bytes.data(),
                               static_cast<int>(bytes.size()));
    }
}
