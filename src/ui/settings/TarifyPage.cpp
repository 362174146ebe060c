#include "ui/settings/TarifyPage.h"

namespace evidor {

TarifyPage::TarifyPage(std::string, IPrompts&, QWidget* parent) : QWidget(parent) {}

void TarifyPage::fillTariffList() {}

void TarifyPage::preselectTarif(const std::string&) {}

bool TarifyPage::tarifaZmenena() const
{
    return false;
}

bool TarifyPage::saveLoadedTariff()
{
    return true;
}

void TarifyPage::releaseBandTable() {}

} // namespace evidor
