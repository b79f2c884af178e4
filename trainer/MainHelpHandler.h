#pragma once
// The main window's answer to the keys-help query: the word list while one
// is shown, else the About panel.

#include "IEvent.h"
#include "IHelpHandler.h"

class MainHelpHandler : public IHelpHandler {
public:
  MainHelpHandler() = default;
  ~MainHelpHandler() override = default;

protected:
  bool queryKeysHelpPanel(IEvent& event) override;
};
