import { useMemo, useRef, useState } from 'react'
import { Link } from 'react-router-dom'
import { Button } from '../../kit/Button.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { useTypeToSearch } from '../../kit/useTypeToSearch.ts'
import { showToast } from '../../kit/toastStore.ts'
import type { SettingsPanelDeclaration, SettingsPanelHost, SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'
import { catalogueSections } from './catalogueModel.ts'
import { CatalogueSectionIcon } from './sectionIcons.tsx'
import { CatalogueSectionView } from './CatalogueSectionView.tsx'
import { usePanelHost } from './panelHost.ts'
import { AllSettingsSectionId, hasSaveBar, ProfileSectionId, visibleSections, type Viewer, type VisibleSection } from './sectionVisibility.ts'
import { SettingsSearchContext } from './settingsSearch.ts'
import { CatalogueEditorContext, useCatalogueEditorState } from './useCatalogueEditor.ts'
import './settings.css'
import { HotelSectionId } from './settingsSectionIds.ts'

export const HousekeepingPath = '/operations/hotelfrontdesk/housekeeping'

interface SettingsPageProps {
  sections: readonly SettingsSectionDeclaration[]
  panels?: readonly SettingsPanelDeclaration[]
  viewer: Viewer
  initialSection?: string
  fromHousekeeping?: boolean
}

function SectionContent({ section, isAdministrator, host }: { section: VisibleSection; isAdministrator: boolean; host: SettingsPanelHost }) {
  const Content = section.kind === 'declared' ? section.declaration.content : null
  return (
    <>
      {section.kind === 'catalogue' && section.section.settings.length > 0 && <CatalogueSectionView section={section.section} />}
      {Content && <Content isAdministrator={isAdministrator} />}
      {section.panels.map(({ id, content: Panel }) => (
        <Panel key={id} isAdministrator={isAdministrator} host={host} />
      ))}
    </>
  )
}

// The one settings page: its sections down the side, the chosen one beside them.
export function SettingsPage({ sections, panels = [], viewer, initialSection = ProfileSectionId, fromHousekeeping = false }: SettingsPageProps) {
  const editor = useCatalogueEditorState()
  const panelHost = usePanelHost(editor)
  const [chosen, setChosen] = useState(initialSection)
  const [search, setSearch] = useState('')
  const searchInput = useRef<HTMLInputElement>(null)
  useTypeToSearch(searchInput, { value: search, onChange: setSearch, enabled: viewer.isAdministrator })

  const catalogue = useMemo(() => catalogueSections(editor.groups), [editor.groups])
  const visible = visibleSections(sections, catalogue, viewer, panels)
  const searching = viewer.isAdministrator && search.trim() !== ''
  const waitsForHotel = fromHousekeeping && chosen === HotelSectionId
  const currentId = searching ? AllSettingsSectionId : visible.some((section) => section.id === chosen) || waitsForHotel ? chosen : ProfileSectionId
  const current = visible.find((section) => section.id === currentId)
  const returnBlocked = editor.anySaving || editor.checklistEdited

  const choose = (id: string): void => {
    setChosen(id)
    setSearch('')
  }

  return (
    <CatalogueEditorContext.Provider value={editor}>
      <SettingsSearchContext.Provider value={searching ? search : ''}>
        <div className="settings-page">
          <PageHeader
            title="Settings"
            tools={
              fromHousekeeping && (
                <div className="settings-return">
                  {returnBlocked ? (
                    <span className="kit-button kit-button--secondary" aria-disabled="true">
                      Back to housekeeping
                    </span>
                  ) : (
                    <Link className="kit-button kit-button--secondary" to={HousekeepingPath}>
                      Back to housekeeping
                    </Link>
                  )}
                  {editor.checklistEdited && <span role="status">Save the cleaning checklist before returning.</span>}
                </div>
              )
            }
          />
          <div className="settings-layout">
            <nav className="settings-nav" aria-label="Settings sections">
              {viewer.isAdministrator && (
                <SearchBar
                  value={search}
                  onChange={setSearch}
                  placeholder="Search app configuration"
                  inputRef={searchInput}
                  size="small"
                />
              )}
              <ul>
                {visible.map((section) => (
                  <li key={section.id}>
                    <button
                      type="button"
                      className={`settings-nav__entry${section.id === currentId ? ' is-current' : ''}${section.kind === 'catalogue' ? ' is-catalogue' : ''}`}
                      aria-current={section.id === currentId ? 'page' : undefined}
                      onClick={() => { choose(section.id); }}
                    >
                      {section.kind === 'catalogue' && <CatalogueSectionIcon name={section.label} />}
                      <span>{section.label}</span>
                      {section.kind === 'catalogue' && <span className="settings-nav__count">{section.section.settings.length}</span>}
                    </button>
                  </li>
                ))}
              </ul>
            </nav>
            <section className="settings-content" aria-label={current?.label ?? 'Settings'}>
              {current ? <SectionContent section={current} isAdministrator={viewer.isAdministrator} host={panelHost} /> : <p role="status">Loading settings…</p>}
              {current && hasSaveBar(current) && (
                <div className="settings-save-bar">
                  <Button variant="primary" onClick={() => { showToast('Settings saved', 'success'); }}>
                    Save Changes
                  </Button>
                  <Button>Cancel</Button>
                </div>
              )}
            </section>
          </div>
        </div>
      </SettingsSearchContext.Provider>
    </CatalogueEditorContext.Provider>
  )
}
