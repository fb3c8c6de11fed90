// Writes the benchmark inputs: a camera-sized JPEG, a batch of files and one of 100 MB and
// more; the same camera content in each other container, raw files of two sizes, and a tree
// of folders with files of every container. The EXIF data comes from the fixture builder; the
// picture data is filler. The batch holds the files of a camera of today, with the GPS, lens
// and settings lines, in both byte orders. Two camera-sized JPEG files differ only in an XMP
// packet of 100 KB, its main part and its extension, as a photo manager writes it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/camera_content.h"
#include "support/container_files.h"
#include "support/description_files.h"
#include "support/exif_builder.h"
#include "support/jpeg_segment_files.h"
#include "support/sample_file.h"

namespace {

using namespace fixture;

constexpr std::size_t kTypicalSize = 3u << 20;
constexpr int kTreeFolders = 21;
constexpr std::size_t kTreePictureSize = 100u << 10;

// The JPEG file with `size` bytes of entropy-coded filler before its end-of-image marker.
// The filler holds no FF byte, so it carries no marker.
std::string WithBody(const std::string& jpeg, std::size_t size) {
    return jpeg.substr(0, jpeg.size() - 2) + Filler(size) + jpeg.substr(jpeg.size() - 2);
}

// The content of a camera that writes big-endian files: its maker note is not Canon's.
CameraContent NikonCameraContent() {
    CameraContent content = CanonCameraContent();
    for (auto& [tag, value] : content.first) {
        if (tag == 0x010F) value = Ascii("NIKON CORPORATION");
        if (tag == 0x0110) value = Ascii("NIKON Z 6_2");
    }
    for (auto& [tag, value] : content.exif) {
        if (tag == 0xA434) value = Ascii("NIKKOR Z 24-70mm f/4 S");
    }
    return content;
}

// The camera content in every container with a camera-sized picture, and raw files whose
// picture data is 100 KB and 100 MB.
void WriteContainers(const std::string& folder) {
    const CameraContent content = CanonCameraContent();
    std::filesystem::create_directories(folder + "/containers");
    for (const ContainerSample& sample :
         InEveryContainer(content, Order::LittleEndian, kTypicalSize)) {
        WriteFile(folder + "/containers/" + sample.name, sample.bytes);
    }
    const std::string tiff = CameraTiff(content, Order::LittleEndian);
    WriteFile(folder + "/raw-small.dng", tiff + Filler(100u << 10));
    WriteFile(folder + "/raw-large.dng", tiff + Filler(100u << 20));
}

// Folders of files of every container and variant in both byte orders: 882 files.
void WriteTree(const std::string& folder) {
    const CameraContent content = CanonCameraContent();
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        const std::string prefix = order == Order::LittleEndian ? "/ii-" : "/mm-";
        const std::vector<ContainerSample> samples =
            InEveryContainer(content, order, kTreePictureSize);
        for (int f = 0; f < kTreeFolders; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "/tree/folder-%02d", f);
            std::filesystem::create_directories(folder + name);
            for (const ContainerSample& sample : samples) {
                WriteFile(folder + name + prefix + sample.name, sample.bytes);
            }
        }
    }
}

// A developer's settings and edit history, which the report skips, and the keywords and
// caption it shows: `size` bytes of packet or a little more.
std::string LargePacket(std::size_t size, std::string_view attributes) {
    std::string properties = "<dc:subject><rdf:Bag>";
    for (int i = 0; properties.size() < size / 4; ++i) {
        properties += "<rdf:li>keyword " + std::to_string(i) + "</rdf:li>";
    }
    properties += "</rdf:Bag></dc:subject><dc:description>" +
                  AltOf({{"x-default", std::string(2000, 'c')}}) + "</dc:description>"
                  "<crs:History xmlns:crs=\"http://ns.adobe.com/camera-raw-settings/1.0/\"><rdf:Seq>";
    for (int i = 0; properties.size() < size; ++i) {
        properties += "<rdf:li crs:Exposure=\"+0.5" + std::to_string(i) +
                      "\" crs:Contrast=\"+25\" crs:Clarity=\"+10\" crs:Name=\"Step\"/>";
    }
    properties += "</rdf:Seq></crs:History>";
    return XmpPacket(properties, attributes);
}

// The camera-sized JPEG file without XMP, and with a packet of 100 KB: 60 KB in the APP1
// segment, 40 KB in extended XMP segments.
void WriteXmpPair(const std::string& folder) {
    const std::string guid = "7F3A1C9B2D4E5F60718293A4B5C6D7E8";
    const std::string tiff = CameraTiff(CanonCameraContent(), Order::LittleEndian);
    const std::string main =
        LargePacket(60u << 10, "xmp:Rating=\"4\" xmpNote:HasExtendedXMP=\"" + guid + "\"");
    std::vector<std::string> segments = {ExifSegment(tiff), JpegSegment(0xE1, XmpSegmentData(main))};
    for (const std::string& piece : ExtendedXmpSegmentData(guid, LargePacket(40u << 10, {}), 65000)) {
        segments.push_back(JpegSegment(0xE1, piece));
    }
    std::filesystem::create_directories(folder + "/xmp");
    WriteFile(folder + "/xmp/without.jpg",
              WithBody(JpegFileWithSegments({ExifSegment(tiff)}), kTypicalSize));
    WriteFile(folder + "/xmp/with-100k.jpg", WithBody(JpegFileWithSegments(segments), kTypicalSize));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-bench-files FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder + "/batch");
    const std::string sample = SampleJpeg();
    WriteFile(folder + "/tiny.jpg", sample);
    WriteFile(folder + "/typical.jpg", WithBody(sample, kTypicalSize));
    WriteFile(folder + "/large.jpg", WithBody(sample, 120u << 20));
    const std::string batchFiles[] = {
        WithBody(JpegWithExif(CameraTiff(CanonCameraContent(), Order::LittleEndian)), 200u << 10),
        WithBody(JpegWithExif(CameraTiff(NikonCameraContent(), Order::BigEndian)), 200u << 10),
    };
    for (int i = 0; i < 500; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/batch/%03d.jpg", i);
        WriteFile(folder + name, batchFiles[i % 2]);
    }
    WriteContainers(folder);
    WriteTree(folder);
    WriteXmpPair(folder);
    return 0;
}
