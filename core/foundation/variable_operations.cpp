/*
 * Applies the chosen operation to two numbers: floats directly, ints by way of 64 bits.
 */
#include "core/foundation/variable_operations.h"

using namespace engine;

namespace Brackenloft::Core::ScriptableVariables {
namespace {

using OperationType = ArithmeticOperationType::OperationType;

template <class Number>
Number Calculate(OperationType operation, Number a, Number b)
{
    switch (operation) {
    case OperationType::Plus: return a + b;
    case OperationType::Minus: return a - b;
    case OperationType::Multiply: return a * b;
    case OperationType::Divide: return a / b;
    }
    // Reached when the stored value is none of the four enumerators.
    throw NotImplemented(fmt::format("operation {}", static_cast<int>(operation)));
}

} // namespace

void ArithmeticOperationType::Describe(Type<ArithmeticOperationType>& type)
{
    type.Field("operationType", &ArithmeticOperationType::operationType);
}

float ArithmeticOperationType::Apply(float a, float b) const
{
    // A divisor of 0 needs no check here, as IEEE floats give an infinity or NaN.
    return Calculate(operationType, a, b);
}

// 2147483647 plus 1 is 2147483648 in 64 bits and comes back as -2147483648. Dividing -7 by 2 gives
// -3.
int ArithmeticOperationType::Apply(int a, int b) const
{
    // Integer division by zero is undefined in C++, so it is answered before the calculation.
    if (operationType == OperationType::Divide && b == 0)
        return 0;
    // No sum of two ints overflows 64 bits, and narrowing wraps.
    return static_cast<int>(Calculate<int64_t>(operationType, a, b));
}

} // namespace Brackenloft::Core::ScriptableVariables
