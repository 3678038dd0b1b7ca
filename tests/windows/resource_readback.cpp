// Reads the compiled resources back from a .res file (the resource compiler's object turned
// back into its resources) and checks the application icon, the manifest and the version
// resource:  resource_readback FILE.res VERSION

#include "resourcecheck.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

namespace {

constexpr int RtIcon = 3, RtGroupIcon = 14, RtVersion = 16, RtManifest = 24;

// Builds the number from the highest byte down, so bytes 34 12 give 0x12, then 0x1234. It reads
// with at(), which throws std::out_of_range past the end of the file; main relies on that to
// notice a truncated header.
std::uint32_t little(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// A type or a name: "#n" for a number, else the (ASCII) string.
std::string readId(const std::string& bytes, std::size_t& at) {
    // A first unit of 0xFFFF marks a numeric id in the next two bytes, four bytes in all. Anything
    // else is the first character of a zero-terminated UTF-16 string. Either way `at` ends just
    // past the id, so a second call reads the field that follows.
    if (little(bytes, at, 2) == 0xFFFF) {
        const std::uint32_t id = little(bytes, at + 2, 2);
        at += 4;
        return "#" + std::to_string(id);
    }
    std::string name;
    for (std::uint32_t c; (c = little(bytes, at, 2)) != 0; at += 2)
        name += static_cast<char>(c);
    at += 2;
    return name;
}

// Must give the same form as the map keys main builds while reading: key(14, "MAINICON") is
// "14/MAINICON", and key(3, "#5") is "3/#5".
std::string key(int type, const std::string& name) {
    return std::to_string(type) + "/" + name;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: resource_readback FILE.res VERSION\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // A file that cannot be opened sets the fail bit without the end-of-file bit, and ends with 2,
    // as wrong usage does; faults in the content end with 1.
    if (!in.good() && !in.eof()) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    std::map<std::string, std::string> resources;
    try {
        for (std::size_t at = 0; at + 8 <= bytes.size();) {
            const std::size_t dataSize = little(bytes, at, 4);
            const std::size_t headerSize = little(bytes, at + 4, 4);
            // `field` walks only through the type and the name. The data is found from headerSize
            // instead, so the rest of the header needs no parsing.
            std::size_t field = at + 8;
            const std::string type = readId(bytes, field);
            const std::string name = readId(bytes, field);
            // Needed because substr would quietly return fewer bytes for a resource whose data is
            // cut short.
            if (at + headerSize + dataSize > bytes.size())
                throw std::out_of_range("resource cut short");
            // Type 0 is the empty entry that opens a 32-bit .res file, not a resource.
            if (type != "#0")
                resources[type.substr(1) + "/" + name] = bytes.substr(at + headerSize, dataSize);
            // Entries start on 4-byte boundaries: a 32-byte header with 5 bytes of data, starting
            // at 0, ends at 37, so the next entry is at 40.
            at = (at + headerSize + dataSize + 3) / 4 * 4;
        }
    } catch (const std::out_of_range&) {
        std::cerr << argv[1] << ": not a resource file, or cut short\n";
        return 1;
    }

    std::vector<std::string> faults;
    const auto group = resources.find(key(RtGroupIcon, "MAINICON"));
    if (group == resources.end())
        faults.push_back("no icon group MAINICON");
    else
        for (const std::string& f :
             checkIconGroup(group->second, [&](int id) -> std::optional<std::string_view> {
                 const auto icon = resources.find(key(RtIcon, "#" + std::to_string(id)));
                 if (icon == resources.end())
                     return std::nullopt;
                 // The view points into the string held by the map, which must not change while
                 // the group is being checked.
                 return icon->second;
             }))
            faults.push_back(f);
    const auto manifest = resources.find(key(RtManifest, "#1"));
    if (manifest == resources.end())
        faults.push_back("no manifest (resource 1 of type RT_MANIFEST)");
    else
        for (const std::string& f : checkManifest(manifest->second))
            faults.push_back(f);

    std::vector<std::string> readBack;
    const auto version = resources.find(key(RtVersion, "#1"));
    if (version == resources.end())
        faults.push_back("no version resource (resource 1 of type RT_VERSION)");
    else
        for (const std::string& f : checkVersionInfo(version->second, argv[2], readBack))
            faults.push_back(f);
    // Printed before the verdict, so the values read are shown even when there are faults.
    for (const std::string& line : readBack)
        std::cout << "version resource: " << line << "\n";

    for (const std::string& f : faults)
        std::cout << "FAULT: " << f << "\n";
    if (!faults.empty())
        return 1;
    std::cout << "MAINICON (6 images), the manifest and the version resource are as they must be: "
              << resources.size() << " resources read back\n";
    return 0;
}
