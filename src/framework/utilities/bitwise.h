#pragma once

/// Single bits of an int. An index outside 0..31 names no bit: it changes nothing and reads as false.
namespace VeskStudio::Bitwise {

constexpr int MaskOf(int index) {
    return index >= 0 && index < 32 ? static_cast<int>(1U << index) : 0;
}

constexpr int SetBitValue(int index, int data) {
    return data | MaskOf(index);
}

constexpr int ResetBitValue(int index, int data) {
    return data & ~MaskOf(index);
}

constexpr bool GetBitValue(int index, int data) {
    return (data & MaskOf(index)) != 0;
}

} // namespace VeskStudio::Bitwise
