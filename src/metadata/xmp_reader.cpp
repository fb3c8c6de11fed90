#include "metadata/xmp_reader.h"

#include <pugixml.hpp>

#include <charconv>
#include <optional>
#include <string>
#include <span>
#include <vector>

#include "common/text_helpers.h"
#include "platform/utf8.h"

namespace {

constexpr std::string_view kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kXml = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kDublinCore = "http://purl.org/dc/elements/1.1/";
constexpr std::string_view kPhotoshop = "http://ns.adobe.com/photoshop/1.0/";
constexpr std::string_view kIptcCore = "http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/";
constexpr std::string_view kXmpBasic = "http://ns.adobe.com/xap/1.0/";
constexpr std::string_view kXmpNote = "http://ns.adobe.com/xmp/note/";
constexpr std::string_view kExifAux = "http://ns.adobe.com/exif/1.0/aux/";
constexpr std::string_view kExifEx = "http://cipa.jp/exif/1.0/";

struct Item {
    std::string text;
    std::string language;
};

using Store = void (*)(XmpReading& reading, std::span<const Item> items);

struct Property {
    std::string_view space;
    std::string_view name;
    Store store;
};

// The item of a language alternative to show: "x-default", else the first. A single value
// or the first of a list is the first item as well.
const Item& ChosenItem(std::span<const Item> items) {
    for (const Item& item : items) {
        if (LowerCase(item.language) == "x-default") return item;
    }
    return items.front();
}

template <auto Field>
void StoreText(XmpReading& reading, std::span<const Item> items) {
    std::string& field = reading.values.*Field;
    if (field.empty()) field = ChosenItem(items).text;
}

template <auto Field>
void StoreList(XmpReading& reading, std::span<const Item> items) {
    std::vector<std::string>& field = reading.values.*Field;
    if (!field.empty()) return;
    for (const Item& item : items) field.push_back(item.text);
}

// A number from -1 (rejected) to 5 stars; anything else is no rating.
void StoreRating(XmpReading& reading, std::span<const Item> items) {
    if (reading.values.Rating) return;
    const std::string_view text = TrimSpaces(ChosenItem(items).text);
    double rating = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rating);
    if (error != std::errc{} || end != text.data() + text.size()) return;
    if (rating >= -1 && rating <= 5) reading.values.Rating = rating;
}

void StoreExtendedGuid(XmpReading& reading, std::span<const Item> items) {
    if (reading.extendedGuid.empty()) reading.extendedGuid = TrimSpaces(ChosenItem(items).text);
}

using DV = DescriptiveValues;

constexpr Property kProperties[] = {
    {kDublinCore, "title", StoreText<&DV::Title>},
    {kDublinCore, "description", StoreText<&DV::Caption>},
    {kDublinCore, "subject", StoreList<&DV::Keywords>},
    {kDublinCore, "creator", StoreList<&DV::Creators>},
    {kDublinCore, "rights", StoreText<&DV::Rights>},
    {kPhotoshop, "Headline", StoreText<&DV::Headline>},
    {kPhotoshop, "City", StoreText<&DV::City>},
    {kPhotoshop, "State", StoreText<&DV::State>},
    {kPhotoshop, "Country", StoreText<&DV::Country>},
    {kIptcCore, "Location", StoreText<&DV::Location>},
    {kXmpBasic, "Rating", StoreRating},
    {kXmpBasic, "Label", StoreText<&DV::Label>},
    {kXmpNote, "HasExtendedXMP", StoreExtendedGuid},
    {kExifAux, "SerialNumber", StoreText<&DV::BodySerialNumber>},
    {kExifEx, "BodySerialNumber", StoreText<&DV::BodySerialNumber>},
    {kExifAux, "Lens", StoreText<&DV::LensName>},
    {kExifEx, "LensModel", StoreText<&DV::LensName>},
    {kExifAux, "LensSerialNumber", StoreText<&DV::LensSerialNumber>},
    {kExifEx, "LensSerialNumber", StoreText<&DV::LensSerialNumber>},
};

// A name that uses a prefix no element around it declares breaks the XML namespaces rules.
struct UnboundPrefix {};

// A qualified name with its namespace, looked up in the declarations of the element and those
// around it.
struct Name {
    std::string_view space;
    std::string_view local;
};

// Resolves names, remembering the last lookup above an element: the items of a list share
// their parent, and the declarations stand above it.
class Resolver {
public:
    Name operator()(const pugi::xml_node& element, std::string_view qualified) {
        const std::size_t colon = qualified.find(':');
        const std::string_view prefix =
            colon == std::string_view::npos ? std::string_view{} : qualified.substr(0, colon);
        const std::string_view local =
            colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
        if (prefix == "xml") return {kXml, local};
        declaration_ = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
        if (const pugi::xml_attribute uri = element.attribute(declaration_.c_str())) {
            return {uri.value(), local};
        }
        const pugi::xml_node above = element.parent();
        if (above != above_ || prefix != abovePrefix_) {
            above_ = above;
            abovePrefix_ = prefix;
            aboveSpace_.reset();
            for (pugi::xml_node node = above; node; node = node.parent()) {
                if (const pugi::xml_attribute uri = node.attribute(declaration_.c_str())) {
                    aboveSpace_ = uri.value();
                    break;
                }
            }
        }
        if (aboveSpace_) return {*aboveSpace_, local};
        if (!prefix.empty()) throw UnboundPrefix{};
        return {{}, local};
    }

private:
    std::string declaration_;
    pugi::xml_node above_;
    std::string abovePrefix_;
    std::optional<std::string_view> aboveSpace_;
};

bool IsDeclaration(std::string_view attributeName) {
    return attributeName == "xmlns" || attributeName.starts_with("xmlns:");
}

bool Is(const Name& name, std::string_view space, std::string_view local) {
    return name.space == space && name.local == local;
}

// Old writers spell some names with a capital letter ("dc:Creator"): the local name's letter
// case is ignored, as the EXIF tools do.
const Property* PropertyNamed(const Name& name) {
    for (const Property& property : kProperties) {
        if (name.space == property.space && LowerCase(name.local) == LowerCase(property.name)) {
            return &property;
        }
    }
    return nullptr;
}

// Character data is read as given; a text that is no UTF-8 makes the packet unreadable.
struct NotUtf8 {};

std::string TextOf(const pugi::xml_node& element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    if (!platform::IsUtf8(text)) throw NotUtf8{};
    return text;
}

std::string LanguageOf(Resolver& resolve, const pugi::xml_node& element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (Is(resolve(element, attribute.name()), kXml, "lang")) return attribute.value();
    }
    return {};
}

// A property's value is its text, or the items of its rdf:Alt, rdf:Bag or rdf:Seq.
std::vector<Item> ItemsOf(Resolver& resolve, const pugi::xml_node& property) {
    std::vector<Item> items;
    const pugi::xml_node container = property.first_child();
    if (container.type() == pugi::node_element) {
        for (const pugi::xml_node item : container.children()) {
            if (item.type() != pugi::node_element || !Is(resolve(item, item.name()), kRdf, "li")) {
                continue;
            }
            std::string text = TextOf(item);
            if (!text.empty()) items.push_back({std::move(text), LanguageOf(resolve, item)});
        }
        return items;
    }
    std::string text = TextOf(property);
    if (!text.empty()) items.push_back({std::move(text), LanguageOf(resolve, property)});
    return items;
}

void ReadDescription(Resolver& resolve, const pugi::xml_node& description, XmpReading& reading) {
    // Simple properties may stand in the description's attributes.
    for (const pugi::xml_attribute attribute : description.attributes()) {
        if (IsDeclaration(attribute.name()) || *attribute.value() == '\0') continue;
        if (const Property* property = PropertyNamed(resolve(description, attribute.name()))) {
            if (!platform::IsUtf8(attribute.value())) throw NotUtf8{};
            const Item item{attribute.value(), {}};
            property->store(reading, std::span(&item, 1));
        }
    }
    for (const pugi::xml_node element : description.children()) {
        if (element.type() != pugi::node_element) continue;
        const Property* property = PropertyNamed(resolve(element, element.name()));
        if (property == nullptr) continue;
        const std::vector<Item> items = ItemsOf(resolve, element);
        if (!items.empty()) property->store(reading, items);
    }
}

// The rdf:RDF element: the root, or a child of the root (x:xmpmeta).
pugi::xml_node RdfElement(Resolver& resolve, const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    if (Is(resolve(root, root.name()), kRdf, "RDF")) return root;
    for (const pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element && Is(resolve(child, child.name()), kRdf, "RDF")) {
            return child;
        }
    }
    return {};
}

// The packet up to the end of its trailer "<?xpacket end=...?>": writers that shorten a packet
// in place leave the rest of the longer one behind it.
std::string_view WithoutTail(std::string_view packet) {
    const std::size_t trailer = packet.find("<?xpacket end=");
    if (trailer == std::string_view::npos) return packet;
    const std::size_t end = packet.find("?>", trailer);
    return end == std::string_view::npos ? packet : packet.substr(0, end + 2);
}

}  // namespace

std::optional<XmpReading> ReadXmpPacket(std::string packet) {
    const std::size_t length = WithoutTail(packet).size();
    pugi::xml_document document;
    // The declaration is parsed only to be refused: no entity is ever declared or expanded.
    constexpr unsigned kParse = pugi::parse_default | pugi::parse_doctype;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(packet.data(), length, kParse, pugi::encoding_auto);
    // A packet of nothing but spaces or NUL bytes, as writers reserve room, says nothing.
    if (parsed.status == pugi::status_no_document_element) return XmpReading{};
    if (!parsed) return std::nullopt;
    for (const pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_doctype) return std::nullopt;
    }
    XmpReading reading;
    Resolver resolve;
    try {
        const pugi::xml_node rdf = RdfElement(resolve, document);
        for (const pugi::xml_node description : rdf.children()) {
            if (description.type() == pugi::node_element &&
                Is(resolve(description, description.name()), kRdf, "Description")) {
                ReadDescription(resolve, description, reading);
            }
        }
    } catch (const UnboundPrefix&) {
        return std::nullopt;
    } catch (const NotUtf8&) {
        return std::nullopt;
    }
    return reading;
}
