#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class Image;

/// Reads SVG with our `<picture>`, `<pictogram>` and `<caption>` elements; see docs/pictures.md. Throws `FormatError`.
std::shared_ptr<Image> readSvg(std::string name, std::string_view bytes);

}  // namespace velmora
