import { fireEvent, screen } from '@testing-library/react'
import { beforeEach, describe, expect, it } from 'vitest'
import { serveFakeService } from '../../../test/service.ts'
import type { ClinicData } from '../fakeRoutes.ts'
import { clinicAtOutletOne, showConsultations } from './consultationsFixture.tsx'

serveFakeService()

let data: ClinicData

beforeEach(async () => {
  data = clinicAtOutletOne()
  showConsultations()
  fireEvent.click(await screen.findByRole('button', { name: 'Notes for ENC-0041' }))
  await screen.findByText('Worse in the morning')
})

const write = (text: string) => {
  fireEvent.change(screen.getByLabelText('Note'), { target: { value: text } })
  fireEvent.click(screen.getByRole('button', { name: 'Add note' }))
}

describe('vitals of an encounter', () => {
  it('needs at least one value, then records what was typed', async () => {
    fireEvent.click(screen.getByRole('button', { name: 'Back to worklist' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Vitals for ENC-0041' }))
    await screen.findByText('120/80 mmHg')
    fireEvent.click(screen.getByRole('button', { name: 'Record vitals' }))
    expect(await screen.findByText('Enter at least one vital value.')).toBeTruthy()
    fireEvent.change(screen.getByLabelText('Temperature'), { target: { value: '38.1 °C' } })
    fireEvent.click(screen.getByRole('button', { name: 'Record vitals' }))
    expect(await screen.findByText('Vitals recorded.')).toBeTruthy()
    expect(data.vitals.at(-1)?.values).toEqual({ temperature: '38.1 °C', pulseRate: '', breathing: '', bloodPressure: '', weight: '' })
  })
})

describe('clinical notes of an encounter', () => {
  it.each([
    { case: '101 lines', text: Array.from({ length: 101 }, (_, index) => `line ${String(index)}`).join('\n') },
    { case: 'a line of 2,001 characters', text: `Cough\n${'x'.repeat(2001)}` },
  ])('refuses $case before sending', async ({ text }) => {
    write(text)
    expect(await screen.findByText('Enter 1–100 note lines, each no more than 2000 characters.')).toBeTruthy()
    expect(data.received).not.toContain('POST /medical/clinic/encounters/notes')
  })

  it('sends each line as an item, linked to the encounter, in the default category', async () => {
    write('Chest clear\nBP normal')
    expect(await screen.findByText('Clinical note added.')).toBeTruthy()
    expect(data.notes.at(-1)).toMatchObject({ consultationId: 41, typeId: 2, items: ['Chest clear', 'BP normal'] })
    expect(await screen.findByText('Chest clear')).toBeTruthy()
  })
})
