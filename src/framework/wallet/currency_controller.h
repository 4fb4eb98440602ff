// The coin wallet. Its events are in `GameEvents`.
#pragma once

namespace quorbly {

struct Context;

namespace CurrencyController {

[[nodiscard]] int GetBalance(const Context& ctx);
/// Stores, saves and marks the balance for the cloud, and raises no event.
void SetBalance(Context& ctx, int value);
/// The balance stays between 0 and the largest int.
void CreditBalance(Context& ctx, int value);
/// False, with nothing changed, when the balance would fall below 0.
bool DebitBalance(Context& ctx, int value);

}  // namespace CurrencyController
}  // namespace quorbly
