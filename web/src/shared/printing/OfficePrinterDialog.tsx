import { useEffect, useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { OfficePrinterQuestion, type OfficePrinterAsk } from './officePrinterQuestion.ts'

export const OfficePrinterTitle = 'Choose a printer for page-size documents'
export const OfficePrinterText = 'No office printer is set on this device. The printer you choose is kept for the next page-size document; Settings › Printers changes it.'

// The question of officePrinterQuestion.ts, shown over any screen.
export function OfficePrinterDialog() {
  const [ask, setAsk] = useState<OfficePrinterAsk | null>(null)
  const [chosen, setChosen] = useState('')
  useEffect(
    () =>
      OfficePrinterQuestion.subscribe((next) => {
        setAsk(next)
        setChosen('')
      }),
    [],
  )
  if (!ask) return null
  return (
    <Modal
      open
      title={OfficePrinterTitle}
      onClose={() => {
        ask.answer(null)
      }}
      footer={
        <>
          <Button
            onClick={() => {
              ask.answer(null)
            }}
          >
            Cancel
          </Button>
          <Button
            variant="primary"
            disabled={chosen === ''}
            onClick={() => {
              ask.answer(chosen)
            }}
          >
            Print here
          </Button>
        </>
      }
    >
      <p>{OfficePrinterText}</p>
      <div role="radiogroup" aria-label="Printers" style={{ display: 'grid', gap: 'var(--space-2)' }}>
        {ask.printers.map((printer) => (
          <label key={printer.name}>
            <input
              type="radio"
              name="office-printer"
              value={printer.name}
              checked={chosen === printer.name}
              onChange={() => {
                setChosen(printer.name)
              }}
            />{' '}
            {printer.name}
          </label>
        ))}
      </div>
    </Modal>
  )
}
