/*
 * Turns numbers and texts into big-endian bytes and back, with both directions resting on one
 * routine that shifts whole bytes. The writer appends to a growing string; the reader eats its
 * view from the front, and its first failure empties the view.
 */
#include "platform/storage/byte_buffer.h"

#include <bit>

namespace quendral {

// The highest byte goes first: 0x1234 in two bytes gives 0x12, then 0x34. Negative integers arrive
// sign-extended, so -1 fills any size with 0xff.
void ByteWriter::WriteBigEndian(std::uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i));
}

void ByteWriter::WriteByte(int value) {
    WriteBigEndian(value, 1);
}

void ByteWriter::WriteShort(int value) {
    WriteBigEndian(value, 2);
}

void ByteWriter::WriteInt(int value) {
    WriteBigEndian(value, 4);
}

void ByteWriter::WriteBoolean(bool value) {
    WriteByte(value ? 1 : 0);
}

void ByteWriter::WriteFloat(double value) {
    WriteInt(std::bit_cast<std::int32_t>(static_cast<float>(value)));
}

void ByteWriter::WriteDouble(double value) {
    WriteBigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteWriter::WriteBytes(std::string_view raw) {
    bytes += raw;
}

void ByteWriter::WriteUTF(std::string_view text) {
    // The cut counts bytes, not characters, to suit the 16-bit length.
    text = text.substr(0, maxTextBytes);
    WriteBigEndian(text.size(), 2);
    WriteBytes(text);
}

// Dropping the rest makes later reads of one byte or more fail as well.
void ByteReader::Fail() {
    failed = true;
    rest = {};
}

std::string_view ByteReader::ReadBytes(size_t count) {
    // A short read takes nothing: with three bytes left, ReadInt gives 0 and not a partial number.
    if (count > rest.size()) Fail();
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

std::uint64_t ByteReader::ReadBigEndian(size_t size) {
    std::uint64_t value = 0;
    for (const unsigned char byte : ReadBytes(size)) value = value << 8 | byte;
    return value;
}

int ByteReader::ReadByte() {
    // The narrow cast restores the sign, so 0xff reads as -1 here and as 255 in ReadUnsignedByte.
    return static_cast<std::int8_t>(ReadBigEndian(1));
}

int ByteReader::ReadUnsignedByte() {
    return static_cast<std::uint8_t>(ReadBigEndian(1));
}

int ByteReader::ReadShort() {
    return static_cast<std::int16_t>(ReadBigEndian(2));
}

int ByteReader::ReadUnsignedShort() {
    return static_cast<std::uint16_t>(ReadBigEndian(2));
}

int ByteReader::ReadInt() {
    return static_cast<std::int32_t>(ReadBigEndian(4));
}

bool ByteReader::ReadBoolean() {
    return ReadByte() != 0;
}

double ByteReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

double ByteReader::ReadDouble() {
    return std::bit_cast<double>(ReadBigEndian(8));
}

std::string ByteReader::ReadUTF() {
    return std::string(ReadBytes(ReadUnsignedShort()));
}

}  // namespace quendral
