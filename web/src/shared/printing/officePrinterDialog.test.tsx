import { act, fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { OfficePrinterDialog } from './OfficePrinterDialog.tsx'
import { OfficePrinterQuestion } from './officePrinterQuestion.ts'

const Printers = [{ name: 'Receipts', isDefault: true }, { name: 'Office' }]

describe('the question of a page-size document with no office printer', () => {
  it.each([
    { press: 'Print here', choose: 'Office', answer: 'Office' },
    { press: 'Cancel', choose: null, answer: null },
  ])('answers $answer on "$press"', async ({ press, choose, answer }) => {
    render(<OfficePrinterDialog />)
    let asking: Promise<string | null> = Promise.resolve(null)
    act(() => {
      asking = OfficePrinterQuestion.ask(Printers)
    })
    expect(await screen.findByText('Choose a printer for page-size documents')).toBeTruthy()
    expect(screen.getByText('No office printer is set on this device. The printer you choose is kept for the next page-size document; Settings › Printers changes it.')).toBeTruthy()
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Print here' }).disabled).toBe(true)
    if (choose) fireEvent.click(screen.getByLabelText(choose))
    fireEvent.click(screen.getByRole('button', { name: press }))
    expect(await asking).toBe(answer)
    expect(screen.queryByText('Choose a printer for page-size documents')).toBeNull()
  })

  it('answers none at once when nothing can show it', async () => {
    expect(await OfficePrinterQuestion.ask(Printers)).toBeNull()
  })
})
