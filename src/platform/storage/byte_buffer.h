// Big-endian streams of numbers and texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quendral {

// Raw bytes are held in a string, as files and replies are.
using Bytes = std::string;

class ByteWriter {
public:
    static constexpr size_t maxTextBytes = 0xffff;

    // Integers keep their low bits.
    void WriteByte(int value);
    void WriteShort(int value);
    void WriteInt(int value);
    void WriteBoolean(bool value);
    void WriteFloat(double value);
    void WriteDouble(double value);
    void WriteBytes(std::string_view raw);

    // A 16-bit length, then the bytes. A longer text is cut to fit, so that what follows can still be read.
    void WriteUTF(std::string_view text);

    const Bytes& Data() const { return bytes; }

private:
    void WriteBigEndian(std::uint64_t value, int size);

    Bytes bytes;
};

// A read past the end gives 0 or the empty text and leaves the reader failed, so test Failed() before using what was
// read. The bytes must outlive the reader.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    int ReadByte();
    int ReadUnsignedByte();
    int ReadShort();
    int ReadUnsignedShort();
    int ReadInt();
    bool ReadBoolean();
    double ReadFloat();
    double ReadDouble();
    std::string ReadUTF();
    std::string_view ReadBytes(size_t count);

    size_t Remaining() const { return rest.size(); }
    bool Failed() const { return failed; }

    // For callers that find a value they cannot accept.
    void Fail();

private:
    std::uint64_t ReadBigEndian(size_t size);

    std::string_view rest;
    bool failed = false;
};

}  // namespace quendral
