import { Field, Select } from '../../kit/Field.tsx'
import { OfflineSalesModes } from './catalogueModel.ts'
import { useCatalogueEditor } from './useCatalogueEditor.ts'

export function OfflineModeBlock() {
  const editor = useCatalogueEditor()
  const mode = OfflineSalesModes.find((candidate) => candidate.value === editor.offlineMode)
  return (
    <section className="settings-block" aria-labelledby="offline-mode-heading">
      <h3 id="offline-mode-heading">Offline Sales Mode</h3>
      <Field label="Offline Sales Availability" help="Choose where sales can continue when the backend is unavailable.">
        {({ id, describedBy }) => (
          <Select
            id={id}
            aria-describedby={describedBy}
            value={String(editor.offlineMode)}
            disabled={editor.offlineModeSaving}
            onChange={(event) => void editor.setOfflineMode(Number(event.target.value))}
          >
            {OfflineSalesModes.map((candidate) => (
              <option key={candidate.value} value={String(candidate.value)}>
                {candidate.label}
              </option>
            ))}
          </Select>
        )}
      </Field>
      {mode && <p className="muted">{mode.description}</p>}
    </section>
  )
}
