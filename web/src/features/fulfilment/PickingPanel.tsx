import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select } from '../../kit/Field.tsx'
import { Table } from '../../kit/Table.tsx'
import type { FulfilmentInvoice } from './fulfilmentReaders.ts'
import { acceptableQuantity, batchIdentifier, outstanding } from './fulfilmentRules.ts'
import type { PanelProps } from './panelProps.ts'
import { LineCells } from './LineCells.tsx'
import { useLineEntries } from './useLineEntries.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

const firstBatch = (invoice: FulfilmentInvoice): string => String(invoice.batchNo ?? invoice.batches.at(0)?.batchNo ?? '')

export function PickingPanel({ invoice, busy, generation, run, sheets }: PanelProps) {
  const [batch, setBatch] = useState(() => firstBatch(invoice))
  const [store, setStore] = useState(() => String(invoice.stores.at(0)?.id ?? ''))
  const entries = useLineEntries(generation)
  const lines = invoice.batches.length === 0 ? invoice.items : invoice.items.filter((line) => String(line.batchNo) === batch)
  return (
    <section className="fulfilment-panel" aria-label="Picking">
      <div className="fulfilment-controls">
        {invoice.batches.length > 0 && (
          <Field label="Picking batch">
            {({ id }) => (
              <Select id={id} value={batch} onChange={(event) => { setBatch(event.target.value); }}>
                {invoice.batches.map((candidate) => (
                  <option key={String(candidate.batchNo)} value={String(candidate.batchNo)}>
                    {candidate.code || `Batch ${String(candidate.batchNo)}`}
                  </option>
                ))}
              </Select>
            )}
          </Field>
        )}
        <Field label="Pick from store">
          {({ id }) => (
            <Select id={id} required value={store} onChange={(event) => { setStore(event.target.value); }}>
              {invoice.stores.map((candidate) => (
                <option key={String(candidate.id)} value={String(candidate.id)}>
                  {candidate.description}
                </option>
              ))}
            </Select>
          )}
        </Field>
        <Button
          busy={sheets.printing}
          disabled={busy}
          onClick={() =>
            void sheets.print(invoice, { heading: 'Picking batch', identifier: batchIdentifier(invoice, batch), lines, quantity: (line) => line.quantity })
          }
        >
          Print picking batch
        </Button>
      </div>
      <Table label="Lines to pick">
        <thead>
          <tr>
            <th>Product</th>
            <th className="num">Required</th>
            <th className="num">Picked</th>
            <th className="num">Outstanding</th>
            <th>Record actual pick</th>
          </tr>
        </thead>
        <tbody>
          {lines.map((line) => {
            const quantity = acceptableQuantity(entries.value(line.id), 'pick', line, invoice)
            return (
              <tr key={String(line.id)}>
                <LineCells line={line} />
                <td className="num">{outstanding(line)}</td>
                <td>
                  <div className="fulfilment-entry">
                    <Input
                      type="number"
                      aria-label={`Pick quantity for ${isolatedText(line.description)}`}
                      value={entries.value(line.id)}
                      onChange={(event) => { entries.set(line.id, event.target.value); }}
                    />
                    <Button
                      variant="primary"
                      size="sm"
                      disabled={busy || quantity === null || store === ''}
                      onClick={() => {
                        if (quantity === null) return
                        run({ kind: 'pick', body: { itemId: line.id, quantity, storeId: store } }, () => {
                          entries.clear(line.id)
                        })
                      }}
                    >
                      Record pick
                    </Button>
                  </div>
                </td>
              </tr>
            )
          })}
        </tbody>
      </Table>
      <div className="fulfilment-finish">
        <p className="muted">Unpicked quantities may be checked as shortages. Invoice quantities change only after explicit adoption.</p>
        <Button variant="primary" disabled={busy} onClick={() => { run({ kind: 'finishPicking' }); }}>
          Finish picking & send to checking
        </Button>
      </div>
    </section>
  )
}
