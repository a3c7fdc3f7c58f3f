import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { NewSupplierDialog } from '../NewSupplierDialog.tsx'
import { useSuppliers } from '../refunds/refundQueries.ts'
import type { CorrectionCopy } from './correctionCopy.ts'
import { choiceEditor, dateEditor, textEditor } from './editors.tsx'
import { PencilField } from './PencilField.tsx'

interface Props {
  copy: CorrectionCopy
  locked: boolean
  onChange: (copy: CorrectionCopy) => void
}

// The purchase's supplier, date and invoice reference, each behind its pencil.
export function CorrectionHead({ copy, locked, onChange }: Props) {
  const suppliers = useSuppliers()
  const [adding, setAdding] = useState(false)
  const choices = suppliers.data ?? []
  const choose = (supplierId: number, name: string) => {
    onChange({ ...copy, supplierId, supplier: name })
  }
  return (
    <dl className="supply-correction__head">
      <div>
        <dt>Supplier</dt>
        <dd>
          {suppliers.isError ? (
            <Alert>Failed to load suppliers for correction.</Alert>
          ) : (
            <PencilField
              label="Supplier"
              shown={<bdi>{copy.supplier}</bdi>}
              value={String(copy.supplierId)}
              disabled={locked || !suppliers.isSuccess}
              editor={choiceEditor(choices.map((supplier) => ({ id: supplier.id, name: supplier.fullName })))}
              onConfirm={(value) => {
                const chosen = choices.find((supplier) => String(supplier.id) === value)
                if (chosen) choose(chosen.id, chosen.fullName)
              }}
            />
          )}
          {!locked && (
            <Button size="sm" variant="ghost" onClick={() => { setAdding(true) }}>
              New Supplier
            </Button>
          )}
        </dd>
      </div>
      <div>
        <dt>Purchase date</dt>
        <dd>
          <PencilField label="Purchase date" shown={copy.date} value={copy.date} disabled={locked} editor={dateEditor} onConfirm={(date) => { onChange({ ...copy, date }) }} />
        </dd>
      </div>
      <div>
        <dt>Invoice/reference</dt>
        <dd>
          <PencilField label="Invoice/reference" shown={copy.reference || 'Not set'} value={copy.reference} disabled={locked} editor={textEditor} onConfirm={(reference) => { onChange({ ...copy, reference }) }} />
        </dd>
      </div>
      {adding && (
        <NewSupplierDialog onClose={() => { setAdding(false) }} onChosen={choose} />
      )}
    </dl>
  )
}
