import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { Field, Select } from '../../kit/Field.tsx'
import { allSettings, BrowserOfflineLabel, searchCatalogue } from './catalogueModel.ts'
import { OfflineModeBlock } from './OfflineModeBlock.tsx'
import { SettingList } from './SettingRow.tsx'
import { useSettingsSearch } from './settingsSearch.ts'
import { useCatalogueEditor } from './useCatalogueEditor.ts'

const Everything = ''

export function AllSettingsSection() {
  const { groups } = useCatalogueEditor()
  const search = useSettingsSearch().trim()
  const [chosen, setChosen] = useState(Everything)
  const group = groups.find((candidate) => candidate.key === chosen)
  const searching = search !== ''
  const settings = searching ? searchCatalogue(groups, search) : (group?.settings ?? allSettings(groups))
  const heading = searching ? `Search results for "${search}"` : (group?.label ?? 'All Settings')
  const choices = [
    { key: Everything, label: `All Settings (${String(allSettings(groups).length)})` },
    ...groups.map((candidate) => ({ key: candidate.key, label: `${candidate.label} (${String(candidate.settings.length)})` })),
  ]
  return (
    <Card title="All Settings">
      <h3>{heading}</h3>
      <Field label="Group">
        {({ id }) => (
          <Select id={id} value={chosen} disabled={searching} onChange={(event) => { setChosen(event.target.value); }}>
            {choices.map((choice) => (
              <option key={choice.key} value={choice.key}>
                {choice.label}
              </option>
            ))}
          </Select>
        )}
      </Field>
      <div className="settings-chips" role="group" aria-label="Setting groups">
        {choices.map((choice) => (
          <Button key={choice.key} size="sm" selected={chosen === choice.key} disabled={searching} onClick={() => { setChosen(choice.key); }}>
            {choice.label}
          </Button>
        ))}
      </div>
      <SettingList settings={settings} />
      {!searching && group?.label === BrowserOfflineLabel && <OfflineModeBlock />}
    </Card>
  )
}
