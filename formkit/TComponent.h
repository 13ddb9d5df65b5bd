#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// The handlers a window publishes to its description, by the names the
// description uses for them.
using TEventHandlers = std::map<std::string, TNotifyEvent, std::less<>>;

// A component lists the components it owns in the order they were created.
// The list does not free them: controls are freed by the window that holds
// them, windows by the application.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    std::span<TComponent* const> Components() const { return FComponents; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }

    // Called once the window description has been read, with the handlers the
    // window publishes.
    virtual void Loaded(const TEventHandlers& Published);

private:
    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
};
