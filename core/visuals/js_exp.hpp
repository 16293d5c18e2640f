#pragma once

namespace quorvel {

/// e^x, bit for bit what the page's JavaScript engine gives for Math.exp(x): the classic
/// fdlibm method (argument reduction by ln 2, a degree-5 rational approximation), which V8 uses.
/// The platform's exp differs from it in the last bit for some arguments, so the drawings the
/// core writes natively would not match the ones it writes in the page.
double jsExp(double x);

}  // namespace quorvel
