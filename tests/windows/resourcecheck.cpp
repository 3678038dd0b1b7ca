/*
 * Checks the raw bytes of an icon group, a manifest and a version resource against fixed
 * expectations, without calling any system function, so the bytes may come from a file or from a
 * running program. Each check returns its faults as sentences, and an empty list means it passed.
 * Damage that makes further reading pointless returns at once; other faults are collected so that
 * one run shows them together. Icon images are fetched through a callback from the caller, the
 * manifest is searched with regular expressions, and the version resource is first parsed into a
 * tree whose values are views into the caller's block.
 */
#include "resourcecheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <stdexcept>

namespace {

// Does no bounds check, unlike a read with at(): callers must first make sure that at + size lies
// within `bytes`. `size` is at most 4, or the high bytes would be shifted out.
std::uint32_t little(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// PNG stores its numbers with the highest byte first, so 00 00 01 00 is 256. The caller must have
// checked that four bytes are there.
std::uint32_t big(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Checks one image of the group against the size and depth its entry gives.
void checkImage(std::string_view image, std::uint32_t size, std::vector<std::string>& faults) {
    const std::string name = std::to_string(size) + "-pixel image: ";
    if (size == 256) {
        // PNG: signature, then the IHDR chunk with width, height, depth 8 and RGBA (type 6).
        if (image.size() < 33 || image.substr(0, 8) != "\x89PNG\r\n\x1A\n" ||
            image.substr(12, 4) != "IHDR") {
            // The 33 bytes asked for are the 8-byte signature and the whole IHDR chunk: length 4,
            // type 4, data 13, checksum 4. That covers the fixed offsets read below: width at 16,
            // height at 20, depth at 24 and colour type at 25.
            faults.push_back(name + "not in PNG form");
            return;
        }
        if (big(image, 16) != 256 || big(image, 20) != 256)
            faults.push_back(name + "the PNG is not 256 by 256");
        if (image[24] != 8 || image[25] != 6)
            faults.push_back(name + "the PNG is not 8-bit RGBA, so not 32 bits per pixel");
        return;
    }
    // A device-independent bitmap: its header, then the colours and the transparency mask,
    // the two stacked, so the header gives twice the height.
    if (image.size() < 40 || little(image, 0, 4) != 40) {
        faults.push_back(name + "not a bitmap with a BITMAPINFOHEADER");
        return;
    }
    // Height covers colours and mask together, so a 32-pixel image must give 32 and 64 here.
    if (little(image, 4, 4) != size || little(image, 8, 4) != 2 * size)
        faults.push_back(name + "the bitmap's size does not match its entry");
    if (little(image, 14, 2) != 32)
        faults.push_back(name + "the bitmap has " + std::to_string(little(image, 14, 2)) +
                         " bits per pixel");
    // The mask has one bit per pixel, and its rows are padded to 32 bits: 48 pixels need 6 bytes
    // but take (48 + 31) / 32 * 4 = 8.
    const std::size_t maskRow = (size + 31) / 32 * 4;
    // For 16 pixels this asks for 40 + 1024 + 4 * 16 = 1128 bytes. Extra bytes at the end are
    // accepted.
    if (image.size() < 40 + size * size * 4 + maskRow * size)
        faults.push_back(name + "the bitmap is cut short");
}

} // namespace

std::vector<std::string>
checkIconGroup(std::string_view group,
               const std::function<std::optional<std::string_view>(int)>& icon) {
    std::vector<std::string> faults;
    // The group: reserved 0, type 1 (icon), count, then 14 bytes for each image.
    if (group.size() < 6 || little(group, 0, 2) != 0 || little(group, 2, 2) != 1)
        return {"MAINICON is not an icon group"};
    const std::size_t count = little(group, 4, 2);
    // This bound is what allows the unchecked reads of every entry in the loop below.
    if (group.size() < 6 + 14 * count)
        return {"MAINICON is cut short"};
    std::vector<std::uint32_t> sizes;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 14 * i;
        // One byte cannot hold 256, so the format writes 0 for it.
        const std::uint32_t width = little(group, at, 1) == 0 ? 256 : little(group, at, 1);
        const std::uint32_t height = little(group, at + 1, 1) == 0 ? 256 : little(group, at + 1, 1);
        const std::uint32_t bits = little(group, at + 6, 2);
        const std::uint32_t bytes = little(group, at + 8, 4);
        const int id = static_cast<int>(little(group, at + 12, 2));
        const std::string name = std::to_string(width) + "-pixel image: ";
        // Recorded before the image is looked up, so a missing image is reported as missing and
        // not also as a missing size.
        sizes.push_back(width);
        if (width != height)
            faults.push_back(name + "not square");
        if (bits != 32)
            faults.push_back(name + "the group gives " + std::to_string(bits) + " bits per pixel");
        const std::optional<std::string_view> image = icon(id);
        if (!image) {
            faults.push_back(name + "icon resource " + std::to_string(id) + " is missing");
            continue;
        }
        if (image->size() != bytes)
            faults.push_back(name + "its size differs from the group's entry");
        // Runs even when the byte counts differ, since checkImage does its own length checks.
        checkImage(*image, width, faults);
    }
    // The group may list its images in any order, but after sorting the list must match exactly,
    // so a size that occurs twice is a fault as well.
    std::sort(sizes.begin(), sizes.end());
    if (sizes != std::vector<std::uint32_t>{16, 32, 48, 64, 128, 256}) {
        std::string listed;
        for (std::uint32_t s : sizes)
            listed += " " + std::to_string(s);
        faults.push_back("MAINICON holds the sizes" + listed + " instead of 16 32 48 64 128 256");
    }
    return faults;
}

namespace {

// The attributes of the first element named `tag` (in any namespace) after `from`.
std::optional<std::string> element(std::string_view xml, const std::string& tag,
                                   std::string_view from = {}) {
    // Starting at `from` skips earlier elements of the same name. checkManifest uses this to pass
    // over an assemblyIdentity that stands before the first dependentAssembly, such as the
    // program's own.
    std::size_t start = from.empty() ? 0 : xml.find(from);
    if (start == std::string_view::npos)
        return std::nullopt;
    // After the tag only a blank, a slash or the closing bracket may follow, so a longer name that
    // begins with `tag` does not match.
    const std::regex pattern("<(\\w+:)?" + tag + "(\\s[^>]*)?/?>");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_search(xml.begin() + static_cast<std::ptrdiff_t>(start), xml.end(), m, pattern))
        return std::nullopt;
    // An element without attributes gives an empty string, which differs from the nullopt of an
    // element that is not there.
    return m[2].str();
}

// The blank required before the name keeps "version" from matching inside "manifestVersion". It
// also works for the first attribute, because element() keeps the blank after the tag. A missing
// attribute gives an empty string, just like an empty one, and only double quotes are recognised.
std::string attribute(const std::string& attributes, const std::string& name) {
    std::smatch m;
    if (std::regex_search(attributes, m, std::regex("\\s" + name + "\\s*=\\s*\"([^\"]*)\"")))
        return m[1];
    return {};
}

// The text of the first element named `tag`, without surrounding blanks.
std::optional<std::string> text(std::string_view xml, const std::string& tag) {
    // The lazy third group leaves the trailing blanks to the pattern after it, so " false " gives
    // "false". As with element(), a search for dpiAware does not stop at dpiAwareness.
    const std::regex pattern("<(\\w+:)?" + tag + "(\\s[^>]*)?>\\s*([^<]*?)\\s*</");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_search(xml.begin(), xml.end(), m, pattern))
        return std::nullopt;
    return m[3].str();
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return s;
}

} // namespace

std::vector<std::string> checkManifest(std::string_view manifest) {
    std::vector<std::string> faults;
    if (manifest.find("<assembly") == std::string_view::npos)
        return {"the manifest is not an assembly manifest"};

    const std::optional<std::string> controls =
        element(manifest, "assemblyIdentity", "<dependentAssembly");
    if (!controls || attribute(*controls, "name") != "Microsoft.Windows.Common-Controls")
        faults.push_back("the manifest does not depend on the common controls");
    else {
        if (attribute(*controls, "version") != "6.0.0.0")
            faults.push_back("the manifest asks for common controls version " +
                             attribute(*controls, "version") + ", not 6.0.0.0");
        // The token is a hexadecimal number, so its letters may be in either case.
        if (lower(attribute(*controls, "publicKeyToken")) != "6595b64144ccf1df")
            faults.push_back("the common controls' public key token is wrong");
        if (attribute(*controls, "type") != "win32")
            faults.push_back("the common controls' assembly is not of type win32");
    }

    const std::optional<std::string> level = element(manifest, "requestedExecutionLevel");
    if (!level)
        faults.push_back("the manifest requests no execution level");
    else if (attribute(*level, "level") != "asInvoker")
        faults.push_back("the manifest runs as " + attribute(*level, "level") + ", not asInvoker");

    // Not DPI-aware: said so, and not undone by the newer setting.
    const std::optional<std::string> aware = text(manifest, "dpiAware");
    if (!aware || lower(*aware) != "false")
        faults.push_back("the manifest does not declare the program not DPI-aware");
    // The two settings differ when absent: without dpiAware the manifest is faulted above, while a
    // missing dpiAwareness is accepted because nothing then overrides the older setting.
    const std::optional<std::string> awareness = text(manifest, "dpiAwareness");
    if (awareness && lower(*awareness) != "unaware")
        faults.push_back("the manifest declares DPI awareness " + *awareness);
    return faults;
}

namespace {

// One node of the version resource's tree: its key, its value's bytes and its children.
struct VersionNode {
    std::string key;
    // A view into the block that was parsed, not a copy: the block must outlive the tree.
    std::string_view value;
    bool text = false;
    std::vector<VersionNode> children;
};

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8. Offsets must count from the start of
// the block, which is why versionNode passes the whole block down with absolute positions instead
// of cutting out each child.
std::size_t aligned(std::size_t at) {
    return (at + 3) / 4 * 4;
}

// UTF-16 up to its terminating zero (or `end`), non-ASCII as '?'; `at` moves past it.
std::string utf16(std::string_view bytes, std::size_t& at, std::size_t end) {
    std::string out;
    // Works by 16-bit units, so a character stored as a surrogate pair becomes two question marks,
    // and an odd last byte is left unread.
    for (; at + 2 <= end; at += 2) {
        const std::uint32_t c = little(bytes, at, 2);
        if (c == 0) {
            at += 2;
            break;
        }
        out += c < 128 ? static_cast<char>(c) : '?';
    }
    return out;
}

// Parses the node at `at`; throws std::out_of_range when it runs past `end`.
VersionNode versionNode(std::string_view bytes, std::size_t at, std::size_t end) {
    if (at + 6 > end)
        throw std::out_of_range("version node cut short");
    // Each node opens with three 16-bit fields: its whole length, the length of its value and its
    // type, where 1 means text.
    const std::size_t length = little(bytes, at, 2);
    const std::size_t valueLength = little(bytes, at + 2, 2);
    VersionNode node;
    node.text = little(bytes, at + 4, 2) == 1;
    const std::size_t nodeEnd = at + length;
    // A length below 6 could not even cover these fields. Refusing it also guarantees that the
    // loop over the children below moves forward.
    if (length < 6 || nodeEnd > end)
        throw std::out_of_range("version node runs past its parent");
    std::size_t pos = at + 6;
    node.key = utf16(bytes, pos, nodeEnd);
    pos = aligned(pos);
    // A text value's length counts characters; tools differ on whether with the zero.
    const std::size_t valueBytes =
        node.text ? std::min(2 * valueLength, nodeEnd - std::min(pos, nodeEnd)) : valueLength;
    if (pos + valueBytes > nodeEnd)
        throw std::out_of_range("version value runs past its node");
    node.value = bytes.substr(pos, valueBytes);
    for (pos = aligned(pos + valueBytes); pos + 6 <= nodeEnd;) {
        // A zero length here is padding after the last child, not a node.
        const std::size_t childLength = little(bytes, pos, 2);
        if (childLength == 0)
            break;
        // Passing nodeEnd as the limit keeps a child inside its parent, and an exception from any
        // depth ends the whole parse.
        node.children.push_back(versionNode(bytes, pos, nodeEnd));
        // The stored length leaves out the padding between children, so the next position has to
        // be rounded up.
        pos = aligned(pos + childLength);
    }
    return node;
}

// Gives the first child with exactly this key, case included, or null. The pointer reaches into
// the node's own list, so it is valid only while the tree stays alive and unchanged.
const VersionNode* child(const VersionNode& node, std::string_view key) {
    for (const VersionNode& c : node.children)
        if (c.key == key)
            return &c;
    return nullptr;
}

} // namespace

std::vector<std::string> checkVersionInfo(std::string_view block, const std::string& version,
                                          std::vector<std::string>& readBack) {
    VersionNode root;
    try {
        // Bytes after the root node are accepted, since its length only has to fit within the
        // block.
        root = versionNode(block, 0, block.size());
    } catch (const std::out_of_range& e) {
        return {std::string("the version resource is malformed: ") + e.what()};
    }
    if (root.key != "VS_VERSION_INFO")
        return {"the version resource's root is \"" + root.key + "\", not VS_VERSION_INFO"};
    std::vector<std::string> faults;

    // "1.2.3" as the fixed part holds it: 1 << 16 | 2, then 3 << 16 | 0.
    std::uint32_t parts[3] = {};
    if (std::sscanf(version.c_str(), "%u.%u.%u", &parts[0], &parts[1], &parts[2]) != 3)
        return {"the expected version \"" + version + "\" is not major.minor.patch"};
    const std::uint32_t high = parts[0] << 16 | parts[1], low = parts[2] << 16;
    // The fixed part is 52 bytes long and opens with this signature. Once both are confirmed, the
    // offsets below can be read: file version at 8 and 12, product version at 16 and 20, file type
    // at 36.
    if (root.value.size() < 52 || little(root.value, 0, 4) != 0xFEEF04BD) {
        faults.push_back("the version resource has no fixed file information");
    } else {
        const auto shown = [&](std::size_t at) {
            const std::uint32_t h = little(root.value, at, 4), l = little(root.value, at + 4, 4);
            return std::to_string(h >> 16) + "." + std::to_string(h & 0xFFFF) + "." +
                   std::to_string(l >> 16) + "." + std::to_string(l & 0xFFFF);
        };
        readBack.push_back("fixed file version: " + shown(8));
        readBack.push_back("fixed product version: " + shown(16));
        if (little(root.value, 8, 4) != high || little(root.value, 12, 4) != low)
            faults.push_back("the fixed file version is " + shown(8) + ", not " + version + ".0");
        if (little(root.value, 16, 4) != high || little(root.value, 20, 4) != low)
            faults.push_back("the fixed product version is " + shown(16) + ", not " + version +
                             ".0");
        if (little(root.value, 36, 4) != 1)
            faults.push_back("the file type is not an application (VFT_APP)");
    }

    const VersionNode* strings = child(root, "StringFileInfo");
    // A missing StringFileInfo and a missing language table both end as null and give the same
    // fault.
    const VersionNode* table = strings ? child(*strings, "040904B0") : nullptr;
    if (!table) {
        faults.push_back("no US English Unicode strings (StringFileInfo\\040904B0)");
    } else {
        // Each string that must be there, and what it must say (empty: anything but empty).
        const std::pair<const char*, std::string> wanted[] = {
            {"FileVersion", version},
            {"ProductVersion", version},
            {"ProductName", "Quorble"},
            {"CompanyName", "The Quorble developers"},
            {"FileDescription", ""},
            {"LegalCopyright", ""},
            {"OriginalFilename", "quorble.exe"},
        };
        for (const auto& [name, value] : wanted) {
            const VersionNode* node = child(*table, name);
            // A string stored with the binary type counts as missing, even if its key is there.
            if (!node || !node->text) {
                faults.push_back(std::string("the version resource has no ") + name);
                continue;
            }
            std::size_t at = 0;
            // The value may include its terminating zero; utf16 stops there, so the comparison
            // sees only the text.
            const std::string got = utf16(node->value, at, node->value.size());
            readBack.push_back(std::string(name) + ": " + got);
            if (value.empty() ? got.empty() : got != value)
                faults.push_back(std::string(name) + " is \"" + got + "\"" +
                                 (value.empty() ? "" : ", not \"" + value + "\""));
        }
    }
    const VersionNode* vars = child(root, "VarFileInfo");
    const VersionNode* translation = vars ? child(*vars, "Translation") : nullptr;
    // 0x0409 is US English and 1200 is the UTF-16 code page. In hexadecimal 1200 is 04B0, so the
    // pair names the same table as the key 040904B0 above.
    if (!translation || translation->value.size() < 4 ||
        little(translation->value, 0, 2) != 0x0409 || little(translation->value, 2, 2) != 1200)
        faults.push_back("VarFileInfo\\Translation does not name US English, Unicode");
    return faults;
}
