#pragma once

/// Price steps.
namespace VeskStudio::Fibonacci {

/// number + number × multiplier, wrapping on overflow.
int Simple(int number, int multiplier);

/// The Fibonacci number at that position: exact from 0 to 46, the largest int beyond.
int Binet(int number);

} // namespace VeskStudio::Fibonacci
