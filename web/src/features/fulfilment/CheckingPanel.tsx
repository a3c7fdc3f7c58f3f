import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select } from '../../kit/Field.tsx'
import { Table } from '../../kit/Table.tsx'
import { acceptableQuantity, boxesInUse, boxIdentifier, boxText, checkResult, completion, FulfilmentTexts, highestBox } from './fulfilmentRules.ts'
import type { PanelProps } from './panelProps.ts'
import { ShortagesDialog } from './ShortagesDialog.tsx'
import { useLineEntries } from './useLineEntries.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

export function CheckingPanel({ invoice, busy, generation, run, sheets }: PanelProps) {
  const [box, setBox] = useState(() => highestBox(invoice))
  // Results show only for counts saved in this view of this version: a reload may carry another device's count.
  const [checked, setChecked] = useState<{ generation: number; lines: ReadonlySet<string> }>({ generation, lines: new Set() })
  const checkedHere = checked.generation === generation ? checked.lines : new Set<string>()
  const [reviewing, setReviewing] = useState(false)
  const entries = useLineEntries(generation)
  const used = boxesInUse(invoice)
  const boxes = [...new Set([...used, box])].sort((a, b) => a - b)
  const state = completion(invoice)

  const complete = (adoptShortages: boolean): void => {
    run({ kind: 'complete', adoptShortages }, () => {
      setReviewing(false)
    })
  }

  return (
    <section className="fulfilment-panel" aria-label="Checking and boxing">
      <p className="fulfilment-note">Blind check: enter each physical count before expected quantities are shown. A line belongs wholly to one box.</p>
      <div className="fulfilment-controls">
        <Field label="Current box">
          {({ id }) => (
            <Select id={id} value={String(box)} onChange={(event) => { setBox(Number(event.target.value)); }}>
              {boxes.map((candidate) => (
                <option key={candidate} value={String(candidate)}>{`Box ${String(candidate)}`}</option>
              ))}
            </Select>
          )}
        </Field>
        <Button onClick={() => { setBox(Math.max(box, ...used) + 1); }}>New box</Button>
        <span className="muted">Use current box for the next whole line.</span>
      </div>
      <Table label="Lines to check">
        <thead>
          <tr>
            <th>Product</th>
            <th>Physical count</th>
            <th>Box</th>
            <th>Check result</th>
          </tr>
        </thead>
        <tbody>
          {invoice.items.map((line) => {
            const quantity = acceptableQuantity(entries.value(line.id), 'count', line, invoice)
            const result = checkedHere.has(String(line.id)) ? checkResult(line) : null
            return (
              <tr key={String(line.id)}>
                <td>
                  <strong>{line.description}</strong>
                  <div className="muted">{`${line.code} · ${line.unit}`}</div>
                </td>
                <td>
                  <div className="fulfilment-entry">
                    <Input
                      type="number"
                      aria-label={`Physical count for ${isolatedText(line.description)}`}
                      value={entries.value(line.id)}
                      onChange={(event) => { entries.set(line.id, event.target.value); }}
                    />
                    <Button
                      variant="primary"
                      size="sm"
                      disabled={busy || quantity === null}
                      onClick={() => {
                        if (quantity === null) return
                        run({ kind: 'count', body: { itemId: line.id, quantity, boxId: quantity > 0 ? box : null } }, () => {
                          entries.clear(line.id)
                          setChecked({ generation, lines: new Set(checkedHere).add(String(line.id)) })
                        })
                      }}
                    >
                      Save count
                    </Button>
                  </div>
                </td>
                <td>{boxText(line)}</td>
                <td>
                  {result && (
                    <span className={`fulfilment-result is-${result.toLowerCase()}`}>{`${result} — counted ${String(line.counted)}; required ${String(line.quantity)}`}</span>
                  )}
                </td>
              </tr>
            )
          })}
        </tbody>
      </Table>
      <div className="fulfilment-controls">
        {used.map((candidate) => (
          <Button
            key={candidate}
            busy={sheets.printing}
            disabled={busy}
            onClick={() =>
              void sheets.print(invoice, {
                heading: `Box ${String(candidate)} contents`,
                identifier: boxIdentifier(invoice, candidate),
                lines: invoice.items.filter((line) => line.boxId === candidate),
                quantity: (line) => line.counted,
              })
            }
          >
            {`Print box ${String(candidate)}`}
          </Button>
        ))}
      </div>
      <div className="fulfilment-finish">
        {state.kind === 'excess' && <p className="fulfilment-warning">{FulfilmentTexts.excess}</p>}
        {state.kind === 'ready' && state.shortages.length > 0 ? (
          <Button variant="primary" disabled={busy} onClick={() => { setReviewing(true); }}>
            Review shortages & complete
          </Button>
        ) : (
          <Button variant="primary" disabled={busy || state.kind !== 'ready'} onClick={() => { complete(false); }}>
            Complete checking
          </Button>
        )}
      </div>
      {reviewing && state.kind === 'ready' && (
        <ShortagesDialog shortages={state.shortages} busy={busy} onClose={() => { setReviewing(false); }} onAdopt={() => { complete(true); }} />
      )}
    </section>
  )
}
