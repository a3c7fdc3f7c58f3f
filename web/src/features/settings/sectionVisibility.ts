import type { SectionAudience, SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'
import type { CatalogueSection } from './catalogueModel.ts'

export interface Viewer {
  isAdministrator: boolean
  userName: string
}

export type VisibleSection =
  | { kind: 'declared'; id: string; label: string; declaration: SettingsSectionDeclaration }
  | { kind: 'catalogue'; id: string; label: string; section: CatalogueSection }

export const ProfileSectionId = 'profile'
export const AllSettingsSectionId = 'config'
export const catalogueSectionId = (name: string): string => `catalog:${name}`

const isAdminUser = (viewer: Viewer): boolean => viewer.userName.toLowerCase() === 'admin'

export function canSee(audience: SectionAudience, viewer: Viewer): boolean {
  if (audience === 'everyone') return true
  if (audience === 'administrators') return viewer.isAdministrator
  return isAdminUser(viewer)
}

// The page's sections in their order for this user: the declared ones, with
// one section per catalogue section directly after "All Settings".
export function visibleSections(
  declared: readonly SettingsSectionDeclaration[],
  catalogue: readonly CatalogueSection[],
  viewer: Viewer,
): VisibleSection[] {
  const shown: VisibleSection[] = []
  for (const declaration of declared) {
    if (!canSee(declaration.audience, viewer)) continue
    shown.push({ kind: 'declared', id: declaration.id, label: declaration.label, declaration })
    if (declaration.id === AllSettingsSectionId) {
      for (const section of catalogue) {
        shown.push({ kind: 'catalogue', id: catalogueSectionId(section.name), label: section.name, section })
      }
    }
  }
  return shown
}

// Sections that save on their own carry no "Save Changes" bar.
export function hasSaveBar(section: VisibleSection): boolean {
  if (section.kind === 'catalogue') return section.section.name !== 'Payroll'
  return section.declaration.ownSaving !== true
}
