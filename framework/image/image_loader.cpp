/*
 * Turns an image name into decoded pixels. load_image takes the bytes from the carried files when
 * the name is found there, and otherwise reads the whole file from disk. It hands the bytes and
 * the name to decode_by_extension, which picks a decoder from the lowercased extension alone.
 * image_file_stamp reports a disk file's change time and size so a caller can tell when to load it
 * again.
 */
#include "framework/image/image_loader.h"

#include <cctype>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/services/carried_files.h"
#include "framework/services/paths.h"

namespace zrv {
namespace {

// A dot followed later by a slash or backslash belongs to a folder, so "pics.v2/cat" has no
// extension; "Cat.PNG" gives "png".
std::string extension_of(std::string_view name) {
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || name.find_first_of("\\/", dot) != std::string_view::npos) return {};
    std::string ext(name.substr(dot + 1));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::optional<std::vector<unsigned char>> read_file(std::string_view name) {
    // The file is opened at its end so that tellg gives its size; empty files and ones above
    // kMaxImageFileBytes are refused before any memory is taken.
    std::ifstream in(native_path(name), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size <= 0 || static_cast<std::uint64_t>(size) > kMaxImageFileBytes) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::span<const unsigned char> carried_image(std::string_view name) {
    std::span<const unsigned char> carried;
    // For "~logo.png" the carried "logo.png" is tried first, then the name as given.
    if (!name.empty() && name.front() == '~') carried = carried_file(name.substr(1));
    if (carried.empty()) carried = carried_file(name);
    return carried;
}

}  // namespace

std::optional<Image> decode_by_extension(std::string_view name, std::span<const unsigned char> bytes) {
    if (bytes.empty()) return std::nullopt;
    const std::string ext = extension_of(name);
    if (ext == "png") return decode_png(bytes);
    if (ext == "jpg" || ext == "jpeg") return decode_jpeg(bytes);
    if (ext == "gif") return decode_gif(bytes);
    if (ext == "bmp") return decode_bmp(bytes);
    if (ext == "ico" || ext == "cur") return decode_ico(bytes);
    if (ext == "pcx") return decode_pcx(bytes);
    return std::nullopt;  // EMF, WMF and anything else: no picture
}

std::optional<Image> load_image(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::span<const unsigned char> carried = carried_image(name);
    // Carried bytes win: a carried name never reaches the disk, even when a file of that name
    // exists.
    if (!carried.empty()) return decode_by_extension(name, carried);
    const auto bytes = read_file(name);
    if (!bytes) return std::nullopt;
    return decode_by_extension(name, *bytes);
}

std::string image_file_stamp(std::string_view name) {
    if (name.empty()) return {};
    // Each name's file as the system names it, found once per thread (native_path looks at every
    // folder of the path) and again when it is no longer there; no file for a carried image.
    thread_local std::unordered_map<std::string, std::optional<std::string>> paths;
    // A nullopt entry marks a carried name, whose stamp stays empty for the thread's life.
    auto it = paths.find(std::string(name));
    if (it == paths.end()) {
        std::optional<std::string> path;
        if (carried_image(name).empty()) path = native_path(name);
        it = paths.emplace(std::string(name), std::move(path)).first;
    }
    if (!it->second) return {};
    struct stat st {};
    // The freshly resolved path replaces the remembered one even when it also fails, so the next
    // call starts from it.
    if (::stat(it->second->c_str(), &st) != 0) {
        it->second = native_path(name);
        if (::stat(it->second->c_str(), &st) != 0) return {};
    }
    // Seconds, then nanoseconds without zero padding, then size: 12 s, 5 ns and 2048 bytes give
    // "12.5:2048".
    return std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_size);
}

}  // namespace zrv
