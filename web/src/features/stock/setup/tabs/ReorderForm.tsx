import { useQuery } from '@tanstack/react-query'
import { Button } from '../../../../kit/Button.tsx'
import { TextField } from '../../../../kit/Field.tsx'
import { OperationPicker } from '../../../../shared/inventoryOperations/OperationPicker.tsx'
import type { CatalogueList } from '../../catalogueLists.ts'
import { dayCount, dayCountText, ReorderPresets, type FilterMode, type ReorderDraft } from '../reorderRules.ts'
import { StockQueries } from '../../stockQueries.ts'

const Modes: readonly { mode: FilterMode; label: string; list: CatalogueList | null; field: string }[] = [
  { mode: 'all', label: 'All products', list: null, field: '' },
  { mode: 'department', label: 'Department', list: 'departments', field: 'Department' },
  { mode: 'category', label: 'Category', list: 'categories', field: 'Category' },
  { mode: 'manufacturer', label: 'Manufacturer', list: 'manufacturers', field: 'Manufacturer' },
]

// The reorder request: its evaluation period (typed or from a preset), the
// cover and lead time, the products it looks at and the scope.
export function ReorderForm({ draft, onChange, disabled }: { draft: ReorderDraft; onChange: (draft: ReorderDraft) => void; disabled: boolean }) {
  const mode = Modes.find((entry) => entry.mode === draft.filterMode) ?? Modes[0]
  const groups = useQuery({ ...StockQueries.catalogueRows(mode.list ?? 'departments'), enabled: mode.list !== null })
  const days = dayCount(draft.evaluationStartDate, draft.evaluationEndDate)
  const set = (change: Partial<ReorderDraft>) => { onChange({ ...draft, ...change }) }
  return (
    <div className="reorder-form">
      <div className="reorder-presets" role="group" aria-label="Evaluation period presets">
        {ReorderPresets.map((preset) => (
          <Button key={preset.label} size="sm" disabled={disabled} onClick={() => { const { start, end } = preset.period(new Date()); set({ evaluationStartDate: start, evaluationEndDate: end }) }}>
            {preset.label}
          </Button>
        ))}
      </div>
      <div className="reorder-fields">
        <TextField label="Evaluation start" type="date" value={draft.evaluationStartDate} disabled={disabled} onChange={(event) => { set({ evaluationStartDate: event.target.value }) }} />
        <TextField label="Evaluation end" type="date" value={draft.evaluationEndDate} disabled={disabled} onChange={(event) => { set({ evaluationEndDate: event.target.value }) }} />
        <p className={days > 0 ? 'muted reorder-days' : 'reorder-days reorder-days--invalid'} aria-live="polite">{dayCountText(days)}</p>
        <TextField label="Regular order cover (days)" type="number" min={1} max={3650} value={draft.horizonDays} disabled={disabled} onChange={(event) => { set({ horizonDays: event.target.value }) }} />
        <TextField label="Average lead time (days)" type="number" min={1} max={365} value={draft.leadTimeDays} disabled={disabled} onChange={(event) => { set({ leadTimeDays: event.target.value }) }} />
        <label className="kit-field">
          <span className="kit-field__label">Products</span>
          <select className="kit-input" value={draft.filterMode} disabled={disabled} onChange={(event) => { set({ filterMode: event.target.value as FilterMode, filterId: '' }) }}>
            {Modes.map((entry) => <option key={entry.mode} value={entry.mode}>{entry.label}</option>)}
          </select>
        </label>
        {mode.list !== null && <OperationPicker field={mode.field} rows={groups.data ?? []} value={draft.filterId} disabled={disabled} onChange={(filterId) => { set({ filterId }) }} />}
        <label className="kit-field">
          <span className="kit-field__label">Scope</span>
          <select className="kit-input" value={draft.scope} disabled={disabled} onChange={(event) => { set({ scope: event.target.value === '2' ? 2 : 0 }) }}>
            <option value={0}>Current outlet</option>
            <option value={2}>Whole business</option>
          </select>
        </label>
      </div>
    </div>
  )
}
