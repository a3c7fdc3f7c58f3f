import type { SectionAudience, SettingsPanelDeclaration, SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'
import type { CatalogueSection } from './catalogueModel.ts'

export interface Viewer {
  isAdministrator: boolean
  userName: string
}

export type VisibleSection = (
  | { kind: 'declared'; id: string; label: string; declaration: SettingsSectionDeclaration }
  | { kind: 'catalogue'; id: string; label: string; section: CatalogueSection }
) & { panels: SettingsPanelDeclaration[] }

export const ProfileSectionId = 'profile'
export const AllSettingsSectionId = 'config'
export const catalogueSectionId = (name: string): string => `catalog:${name}`

const isAdminUser = (viewer: Viewer): boolean => viewer.userName.toLowerCase() === 'admin'

export function canSee(audience: SectionAudience, viewer: Viewer): boolean {
  if (audience === 'everyone') return true
  if (audience === 'administrators') return viewer.isAdministrator
  if (audience === 'administrators-and-admin-user') return viewer.isAdministrator || isAdminUser(viewer)
  return isAdminUser(viewer)
}

// The catalogue's sections and those only a panel names, by name.
function withPanelSections(catalogue: readonly CatalogueSection[], panels: readonly SettingsPanelDeclaration[], declared: readonly SettingsSectionDeclaration[]): CatalogueSection[] {
  const named = new Set(catalogue.map((section) => section.name))
  const extra = panels
    .map((panel) => panel.section)
    .filter((name, index, all) => !named.has(name) && !declared.some((section) => section.id === name) && all.indexOf(name) === index)
  return [...catalogue, ...extra.map((name) => ({ name, settings: [] }))].sort((a, b) => a.name.localeCompare(b.name))
}

// The page's sections in their order for this user: the declared ones, with
// one section per catalogue section directly after "All Settings"; each with
// the panels this user may see.
export function visibleSections(
  declared: readonly SettingsSectionDeclaration[],
  catalogue: readonly CatalogueSection[],
  viewer: Viewer,
  panels: readonly SettingsPanelDeclaration[] = [],
): VisibleSection[] {
  const seen = panels.filter((panel) => canSee(panel.audience, viewer))
  const panelsOf = (section: string): SettingsPanelDeclaration[] => seen.filter((panel) => panel.section === section)
  const shown: VisibleSection[] = []
  for (const declaration of declared) {
    if (!canSee(declaration.audience, viewer)) continue
    shown.push({ kind: 'declared', id: declaration.id, label: declaration.label, declaration, panels: panelsOf(declaration.id) })
    if (declaration.id === AllSettingsSectionId) {
      for (const section of withPanelSections(catalogue, seen, declared)) {
        shown.push({ kind: 'catalogue', id: catalogueSectionId(section.name), label: section.name, section, panels: panelsOf(section.name) })
      }
    }
  }
  return shown
}

// Sections that save on their own carry no "Save Changes" bar.
export function hasSaveBar(section: VisibleSection): boolean {
  // A section shown only for its panels has no settings of its own to save.
  if (section.kind === 'catalogue') return section.section.name !== 'Payroll' && (section.section.settings.length > 0 || section.panels.length === 0)
  return section.declaration.ownSaving !== true
}
