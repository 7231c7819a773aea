/*
 * Attaches a help context to a widget as a child object holding a function, so the context is
 * worked out when help is asked for. HelpContextAt climbs from a widget through its parents to the
 * first one that carries a source, crossing drop-down popups but stopping at any other window, and
 * falls back to the general topics context.
 */
#include "gui/HelpContext.h"

#include <QComboBox>
#include <QObject>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "core/app/HelpContexts.h"

namespace tarnwick {

namespace {
// Rides on the widget as a child, so it lives and dies with it.
class HelpContextSource : public QObject {
public:
    HelpContextSource(QWidget* widget, HelpContextFn context)
        : QObject(widget), context_(std::move(context)) {}
    std::optional<std::uint32_t> Context() const { return context_(); }

private:
    HelpContextFn context_;
};

HelpContextSource* SourceOf(const QWidget* widget) {
    // Only direct children are searched, and the first source found is used.
    for (QObject* child : widget->children())
        if (auto* source = dynamic_cast<HelpContextSource*>(child)) return source;
    return nullptr;
}
}  // namespace

void SetHelpContext(QWidget* widget, std::uint32_t context) {
    SetHelpContext(widget, [context]() -> std::optional<std::uint32_t> { return context; });
}

void SetHelpContext(QWidget* widget, HelpContextFn context) {
    // Each call leaves at most one source on the widget: the old one is deleted before the new one
    // is added.
    delete SourceOf(widget);
    new HelpContextSource(widget, std::move(context));
}

void SetTabHelpContexts(QTabWidget* tabs, std::span<const std::uint32_t> contexts) {
    SetHelpContext(tabs->findChild<QTabBar*>(), [tabs, contexts]() -> std::optional<std::uint32_t> {
        const auto page = static_cast<std::size_t>(tabs->currentIndex());
        // With no page, currentIndex is -1, which the cast makes a huge size, so it falls to the
        // topics context.
        return page < contexts.size() ? contexts[page] : help::kTopicsContext;
    });
}

void SetListHelpContexts(QComboBox* list, std::function<std::uint32_t(int index)> ofEntry) {
    SetHelpContext(list, [list, ofEntry = std::move(ofEntry)]() -> std::optional<std::uint32_t> {
        // ofEntry receives -1 when the list has no current entry.
        return ofEntry(list->currentIndex());
    });
}

std::optional<std::uint32_t> HelpContextAt(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (const HelpContextSource* source = SourceOf(widget)) return source->Context();
        // A drop-down list's popup belongs to its box; any other window ends the search.
        if (widget->isWindow() && widget->windowType() != Qt::Popup) break;
    }
    return help::kTopicsContext;
}

}  // namespace tarnwick
