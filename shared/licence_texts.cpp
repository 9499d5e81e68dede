/*
 * Fills the share of the notice page's settings that is common to the suite: author, publisher,
 * rights and notice lines. Sizes, layout and the software and data file lines keep their defaults
 * here.
 */
#include "program_form.h"

namespace fw {

// The notice texts are the suite's own, the same in every program.
PARAMETRES_LICENCE licenceTexts(const QString& version) {
  PARAMETRES_LICENCE p;
  // Must stay the beginning of authorLine: LICENCE measures it to align the publisher's block with
  // the end of this prefix.
  p.authorPrefix = QStringLiteral("Réalisation :");
  p.authorLine = QStringLiteral("Réalisation : les auteurs de cette suite");
  p.publisherHeading = QStringLiteral("Diffusion :");
  p.publisherName = QStringLiteral(" les auteurs de cette suite");
  p.address1 = QStringLiteral(" Suite GASPUL1, simulations de radioactivité");
  p.address2 = QStringLiteral(" Logiciel libre pour l'enseignement");
  p.rightsLine = QStringLiteral("Version ") + version + QStringLiteral("  -  © 2026 les auteurs de cette suite");
  p.notice[0] = QStringLiteral("Ce logiciel est destiné à l'enseignement de la radioactivité et de sa mesure.");
  // LICENCE fits the font size to this line.
  p.notice[1] = QStringLiteral("Il simule des expériences de laboratoire à partir d'un fichier de nombres aléatoires.");
  p.notice[2] = QStringLiteral("Les résultats affichés sont ceux d'une simulation, non d'une mesure réelle.");
  p.notice[3] = QStringLiteral("Il peut être copié et utilisé librement dans un cadre pédagogique,");
  p.notice[4] = QStringLiteral("sans garantie d'aucune sorte de la part de ses auteurs.");
  return p;
}

}  // namespace fw
