/*
 * Builds the yes/no dialog from its template, fills in the texts and keeps the callback until a
 * button answers. Show goes through ShowUnder and then also sets the title's font for the
 * language, which ShowUnder alone does not.
 */
#include "core/widgets/alert_pop.h"

#include "core/localization/localization_control.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace ink {

AlertPop& AlertPop::Show(std::string title, std::string info, Callback<bool> callback) {
  AlertPop& pop = ShowUnder(Scene::Instance().Find("/Canvas"), std::move(title), std::move(info), std::move(callback));
  LocalizationControl::Instance().SetTextFont(pop.txtTitle.Get());
  return pop;
}

AlertPop& AlertPop::ShowUnder(Node* parent, std::string title, std::string info, Callback<bool> callback) {
  auto& pop = Make<AlertPop>("UI/AlertPop", parent);
  pop.txtTitle->text = std::move(title);
  pop.txtInfo->text = std::move(info);
  pop.SetCallback(std::move(callback));
  return pop;
}

AlertPop& AlertPop::SetOneButton() {
  constexpr float kWidth = 310;
  container->Find("Image/ButtonClose")->SetActive(true);
  container->Find("Image/ButtonCancel")->SetActive(false);
  Rect& yes = container->Find("Image/ButtonOK")->GetRect();
  // The button moves to x = 0 and becomes 310 wide, while its y and height stay as the template
  // has them.
  yes.SetAnchoredPosition({0, yes.AnchoredPosition().y});
  yes.SetSize({kWidth, yes.Size().y});
  return *this;
}

void AlertPop::Answer(bool yes) {
  // The callback is a member of this component, so it runs before the node that carries it is
  // destroyed.
  _callback(yes);
  GetNode().Destroy();
}

}  // namespace ink
