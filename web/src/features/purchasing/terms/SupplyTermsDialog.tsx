import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { LoadedDocumentGate } from '../../../kit/LoadedDocumentGate.tsx'
import { loadedDocumentOf } from '../../../kit/loadedDocument.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { supplyTermKeys } from '../queryKeys.ts'
import { SupplyQueries } from '../supplyQueries.ts'
import { SupplyService, type SupplyTerm } from '../supplyService.ts'
import { NoTerm, termBody, termFormOf, type SupplyTermForm } from './supplyTermForm.ts'

interface Props {
  supplierId: number
  supplier: string
  onClose: () => void
  onSaved: () => void
}

// The supplier's standing terms: fixed payment days, or sale or return.
export function SupplyTermsDialog({ supplierId, supplier, onClose, onSaved }: Props) {
  const term = useQuery(SupplyQueries.supplyTerm(supplierId))
  return (
    <LoadedDocumentGate document={loadedDocumentOf(term, () => NoTerm)} failure="Failed to load supplier terms." retry={() => void term.refetch()}>
      {(loaded) => <TermsEditor supplierId={supplierId} supplier={supplier} loaded={loaded} onClose={onClose} onSaved={onSaved} />}
    </LoadedDocumentGate>
  )
}

function TermsEditor({ supplierId, supplier, loaded, onClose, onSaved }: Props & { loaded: SupplyTerm }) {
  const client = useQueryClient()
  const [form, setForm] = useState<SupplyTermForm>(() => termFormOf(loaded))
  const [error, setError] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const save = async () => {
    const outcome = termBody(form)
    if ('problem' in outcome) {
      setError(outcome.problem)
      return
    }
    setBusy(true)
    setError(null)
    try {
      await SupplyService.saveSupplierSupplyTerm({ params: supplierId, body: outcome.body })
      void client.invalidateQueries({ queryKey: supplyTermKeys.all })
      onSaved()
    } catch (failure) {
      setError(describeError(failure, 'Failed to save supplier terms.'))
    } finally {
      setBusy(false)
    }
  }
  return (
    <FormDialog open onClose={onClose} title={<>Supply Terms — <bdi>{supplier}</bdi></>} onSubmit={() => void save()} busy={busy} error={error} submitLabel="Save Terms">
      <Checkbox className="supply-terms__sor" checked={form.isSOR} onChange={(event) => { setForm({ ...form, isSOR: event.target.checked }) }} label="Sale or Return (SOR)" />
      {form.isSOR ? (
        <TextField label="Required Sold Percentage Before Payment Commences (%)" inputMode="decimal" value={form.soldPercent} onChange={(event) => { setForm({ ...form, soldPercent: event.target.value }) }} />
      ) : (
        <TextField label="Payment Due Days" inputMode="numeric" help="Days after the purchase date; leave empty for none." value={form.dueDays} onChange={(event) => { setForm({ ...form, dueDays: event.target.value }) }} />
      )}
    </FormDialog>
  )
}
