/*
 * Encodes a track as Ogg Vorbis and writes it to a file. The constructor sets up the encoder and
 * puts out the headers. Write then feeds the audio through in chunks: finished blocks become
 * packets, packets gather into pages, and pages go to the output as bytes. Write also ends the
 * stream, so a writer serves for one track.
 */
#include "tools/sound/ogg_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace sound {
namespace {

constexpr float kQuality = 0.5F;
constexpr std::size_t kChunkFrames = 4096;
// Encoders usually draw this at random, which would make every bake differ.
constexpr int kStreamSerial = 1;

class OggWriter {
public:
    explicit OggWriter(std::ostream& output) : _output(output)
    {
        vorbis_info_init(&_info);
        vorbis_encode_init_vbr(&_info, kChannels, kSampleRate, kQuality);
        vorbis_analysis_init(&_encoder, &_info);
        vorbis_block_init(&_encoder, &_block);
        ogg_stream_init(&_stream, kStreamSerial);
        WriteHeaders();
    }

    // The libvorbis structures point at one another, so a copy would lean on the original's
    // members and clear the same memory twice.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    ~OggWriter()
    {
        // Cleared in the reverse of the order of set-up, because the block depends on the encoder
        // and the encoder on the info.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_encoder);
        vorbis_info_clear(&_info);
    }

    void Write(const Track& track)
    {
        for (std::size_t first = 0; first < track.size(); first += kChunkFrames) {
            // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
            const std::size_t count = std::min(kChunkFrames, track.size() - first);
            // The encoder wants one array for each side, so the interleaved frames are taken apart
            // here.
            float** sides = vorbis_analysis_buffer(&_encoder, static_cast<int>(count));
            for (std::size_t index = 0; index < count; ++index)
                for (std::size_t side = 0; side < kChannels; ++side)
                    sides[side][index] = track[first + index][side];
            Encode(count);
        }
        // Without this the encoder would hold back its last blocks and the stream would lack its
        // end mark.
        Encode(0);
        FlushPages();
    }

private:
    void WriteHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet identity;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&_encoder, &comment, &identity, &comments, &codebooks);
        for (ogg_packet* header : {&identity, &comments, &codebooks})
            ogg_stream_packetin(&_stream, header);
        vorbis_comment_clear(&comment);
        // Vorbis requires the audio to begin on a fresh page, so the headers are forced out even
        // though they leave their page part empty.
        FlushPages();
    }

    /// Encodes the frames last put in the encoder's buffer; none marks the end.
    void Encode(std::size_t frames)
    {
        vorbis_analysis_wrote(&_encoder, static_cast<int>(frames));
        while (vorbis_analysis_blockout(&_encoder, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
            for (ogg_page page; ogg_stream_pageout(&_stream, &page) != 0;)
                WritePage(page);
        }
    }

    void FlushPages()
    {
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;)
            WritePage(page);
    }

    void WritePage(const ogg_page& page)
    {
        _output.write(reinterpret_cast<const char*>(page.header), page.header_len);
        _output.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    std::ostream& _output;
    vorbis_info _info{};
    vorbis_dsp_state _encoder{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
};

} // namespace

void WriteOgg(const Track& track, const std::filesystem::path& file)
{
    std::ofstream output(file, std::ios::binary);
    OggWriter(output).Write(track);
    // A file that would not open and a write that failed both leave the stream in a failed state,
    // so this one test after the flush covers them.
    if (!output.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace sound
