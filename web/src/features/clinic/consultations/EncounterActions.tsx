import { Button } from '../../../kit/Button.tsx'

export type EncounterView = 'encounter' | 'charges' | 'billing' | 'clinicalItems' | 'vitals' | 'notes'

const Actions: readonly { view: EncounterView; label: string; name: (code: string) => string; records: boolean }[] = [
  { view: 'encounter', label: 'Manage', name: (code) => `Manage ${code}`, records: false },
  { view: 'charges', label: 'Charges', name: (code) => `Charges for ${code}`, records: false },
  { view: 'billing', label: 'Billing', name: (code) => `Billing for ${code}`, records: false },
  { view: 'clinicalItems', label: 'Clinical items', name: (code) => `Clinical items for ${code}`, records: true },
  { view: 'vitals', label: 'Vitals', name: (code) => `Vitals for ${code}`, records: true },
  { view: 'notes', label: 'Notes', name: (code) => `Notes for ${code}`, records: true },
]

// What an encounter's row opens; the clinical records only for those who may see them.
export function EncounterActions({ code, canSeeRecords, onOpen }: { code: string; canSeeRecords: boolean; onOpen: (view: EncounterView) => void }) {
  return (
    <td className="clinic-actions">
      {Actions.filter((action) => canSeeRecords || !action.records).map((action) => (
        <Button key={action.view} size="sm" aria-label={action.name(code)} onClick={() => { onOpen(action.view) }}>
          {action.label}
        </Button>
      ))}
    </td>
  )
}
