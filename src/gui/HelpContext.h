#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QComboBox;
class QTabWidget;
class QWidget;

namespace tarnwick {

// Worked out when F1 is pressed; none swallows the key.
using HelpContextFn = std::function<std::optional<std::uint32_t>()>;

// F1 on `widget` or on a control inside it without a number of its own opens `context`.
void SetHelpContext(QWidget* widget, std::uint32_t context);
void SetHelpContext(QWidget* widget, HelpContextFn context);

// F1 on the tab strip opens the current page's number.
void SetTabHelpContexts(QTabWidget* tabs, std::span<const std::uint32_t> contexts);
// F1 on a list opens the number of the entry chosen in it, through `ofEntry`.
void SetListHelpContexts(QComboBox* list, std::function<std::uint32_t(int index)> ofEntry);

// What F1 opens when sent to `widget`: the nearest number up to its window, the help
// topics when there is none; none when the key is swallowed there.
std::optional<std::uint32_t> HelpContextAt(const QWidget* widget);

}  // namespace tarnwick
