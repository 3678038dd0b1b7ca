#pragma once

// What the executable's application icon and manifest must be, checked on their bytes as
// the resource compiler stores them, wherever those bytes were read from.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The icon group "MAINICON": six images of 256, 128, 64, 48, 32 and 16 pixels, 32 bits
// each, the 256-pixel one in PNG form. `icon` gives the bytes of an icon resource by its
// number, or nothing when there is none. Returns the faults found, one line each.
std::vector<std::string>
checkIconGroup(std::string_view group,
               const std::function<std::optional<std::string_view>(int)>& icon);

// The manifest: common controls version 6, run as the invoking user, not DPI-aware.
std::vector<std::string> checkManifest(std::string_view manifest);

// The version resource (VS_VERSIONINFO, as the resource compiler stores it and as
// GetFileVersionInfo returns it): file and product version `version` ("1.2.3") in the
// fixed part and in the US English strings, with the product, its maker, its description,
// copyright and file name. Appends each value read to `readBack` ("Name: value").
std::vector<std::string> checkVersionInfo(std::string_view block, const std::string& version,
                                          std::vector<std::string>& readBack);
