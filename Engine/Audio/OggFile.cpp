/*
 * Validates an Ogg Vorbis file by walking its pages, and takes the format and the length from
 * their headers. The constructor reads the channels and the rate from the first page, then steps
 * on to the page flagged as the last, whose running sample count gives the length. `PageAt` checks
 * the extent and the checksum of each page on the way. Numbers are read through `Slice`, which
 * throws where the bytes run out.
 */
#include "Engine/Audio/OggFile.h"

#include "Engine/Core/Value.h"

#include <array>
#include <cstdint>

namespace Engine {
namespace {

using namespace std::string_view_literals;

/// Where a little-endian number sits in a page's header or in the first packet.
struct Field {
    size_t offset;
    size_t size;
};

constexpr Field PageFlags{5, 1};
constexpr Field SamplesSoFar{6, 8};
constexpr Field PageChecksum{22, 4};
constexpr Field SegmentCount{26, 1};
constexpr size_t PageHeaderSize = 27;
constexpr std::uint64_t LastPageFlag = 4;

constexpr Field Channels{11, 1};
constexpr Field SampleRate{12, 4};
constexpr std::uint64_t LowestRate = 8'000;
constexpr std::uint64_t HighestRate = 192'000;
constexpr std::uint64_t LongestSeconds = 3'600;

// What each byte value leaves after eight steps of the polynomial, worked out at compile time so
// that `Checksum` can take whole bytes.
constexpr auto ChecksumTable = [] {
    constexpr std::uint32_t Polynomial = 0x04c11db7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder << 1) ^ (remainder >> 31 ? Polynomial : 0);
        table[byte] = remainder;
    }
    return table;
}();

std::string_view Slice(std::string_view bytes, size_t offset, size_t size)
{
    if (offset + size > bytes.size())
        throw DataError("the sound is cut short");
    return bytes.substr(offset, size);
}

std::uint64_t Read(std::string_view bytes, Field field)
{
    std::uint64_t number = 0;
    int shift = 0;
    // The bytes must be unsigned, or those from 0x80 up would be sign-extended. 0x44 followed by
    // 0xAC reads as 0xAC44, which is 44,100.
    for (const unsigned char byte : Slice(bytes, field.offset, field.size)) {
        number |= std::uint64_t{byte} << shift;
        shift += 8;
    }
    return number;
}

std::uint32_t Checksum(std::string_view page)
{
    std::uint32_t sum = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        const bool isChecksum = i >= PageChecksum.offset && i < PageChecksum.offset + PageChecksum.size;
        // The sum was made with its own field at zero, so the field counts as zero here.
        const unsigned char byte = isChecksum ? 0 : page[i];
        sum = (sum << 8) ^ ChecksumTable[(sum >> 24) ^ byte];
    }
    return sum;
}

struct Page {
    std::string_view whole;
    std::string_view body;
};

Page PageAt(std::string_view bytes)
{
    // One size byte per segment follows the fixed header. Sizes of 255, 255 and 10 put the body at
    // 30 and make the page 550 bytes long.
    const std::string_view segmentSizes = Slice(bytes, PageHeaderSize, Read(bytes, SegmentCount));
    const size_t bodyOffset = PageHeaderSize + segmentSizes.size();
    size_t size = bodyOffset;
    for (const unsigned char segmentSize : segmentSizes)
        size += segmentSize;

    const std::string_view whole = Slice(bytes, 0, size);
    if (Checksum(whole) != Read(whole, PageChecksum))
        throw DataError("the sound is damaged");
    return {whole, whole.substr(bodyOffset)};
}

} // namespace

OggFile::OggFile(std::string contents) : bytes(std::move(contents))
{
    // A view of the member, since `contents` has been moved from. The pages are views into it as
    // well.
    std::string_view rest = bytes;
    if (!rest.starts_with("OggS") || !PageAt(rest).body.starts_with("\1vorbis"sv))
        throw DataError("not an Ogg Vorbis sound");

    Page page = PageAt(rest);
    const std::uint64_t channelCount = Read(page.body, Channels);
    const std::uint64_t rate = Read(page.body, SampleRate);
    if (channelCount < 1 || channelCount > 2 || rate < LowestRate || rate > HighestRate)
        throw DataError("a sound must be mono or stereo, at 8 to 192 kHz");

    // If no page is flagged as the last, the walk reaches the end of the bytes and `PageAt`
    // throws.
    while (!(Read(page.whole, PageFlags) & LastPageFlag)) {
        rest.remove_prefix(page.whole.size());
        page = PageAt(rest);
    }
    const std::uint64_t samples = Read(page.whole, SamplesSoFar);
    // A count of all ones, which Ogg uses for "unknown", is far above the limit and is refused
    // here too.
    if (samples == 0 || samples > LongestSeconds * rate)
        throw DataError("the sound is empty or longer than an hour");

    channels = static_cast<int>(channelCount);
    sampleRate = static_cast<int>(rate);
    seconds = static_cast<float>(samples) / static_cast<float>(rate);
}

} // namespace Engine
