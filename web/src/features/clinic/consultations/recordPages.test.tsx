import { fireEvent, screen, within } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { serveFakeService } from '../../../test/service.ts'
import type { ClinicData } from '../fakeRoutes.ts'
import { clinicAtOutletOne, showConsultations } from './consultationsFixture.tsx'

serveFakeService()

// Sixty of each record of encounter ENC-0041 (id 41, patient 9): a page of 50, then 10.
const sixty = <T,>(make: (n: number) => T): T[] => Array.from({ length: 60 }, (_, index) => make(index + 1))

const cases: { list: string; opens: string; panel: string; seed: (data: ClinicData) => void; shown: (n: number) => string }[] = [
  {
    list: 'notes',
    opens: 'Notes for ENC-0041',
    panel: 'Clinical notes',
    seed: (data) => {
      data.notes = sixty((n) => ({ id: n, patientId: 9, consultationId: 41, date: '2026-12-16T09:20:00', typeId: 3, description: `Note ${String(n)}`, items: [], enteredBy: 'Nurse Adjoa' }))
    },
    shown: (n) => `Note ${String(n)}`,
  },
  {
    list: 'clinical item records',
    opens: 'Clinical items for ENC-0041',
    panel: 'Clinical items',
    seed: (data) => {
      data.clinicalItems = sixty((n) => ({ id: n, patientId: 9, consultationId: 41, date: '2026-12-16T09:40:00', typeId: 13, description: `Record ${String(n)}`, items: [], enteredBy: 'Dr. Efua Asante', unrecognizedData: false }))
    },
    shown: (n) => `Record ${String(n)}`,
  },
  {
    list: 'vitals',
    opens: 'Vitals for ENC-0041',
    panel: 'Vitals',
    seed: (data) => {
      data.vitals = sixty((n) => ({ id: n, encounterId: 41, date: '2026-12-16T09:18:00', values: { temperature: '', pulseRate: '', breathing: '', bloodPressure: '', weight: `${String(n)} kg` }, enteredBy: 'Nurse Adjoa', unrecognizedData: false }))
    },
    shown: (n) => `${String(n)} kg`,
  },
  {
    list: 'pending charges',
    opens: 'Charges for ENC-0041',
    panel: 'Pending charges',
    seed: (data) => {
      data.charges['41'] = sixty((n) => ({ id: 1000 + n, itemId: 5, typeId: 0, quantity: 1, price: 2 }))
    },
    shown: (n) => `#${String(1000 + n)}`,
  },
]

describe('the records of an encounter page by 50', () => {
  it.each(cases)('$list: "Next" asks for the next 50, "Previous" goes back', async ({ opens, panel, seed, shown }) => {
    seed(clinicAtOutletOne())
    showConsultations()
    fireEvent.click(await screen.findByRole('button', { name: opens }))
    const section = await screen.findByRole('region', { name: panel })
    const button = (name: string) => within(section).getByRole<HTMLButtonElement>('button', { name })
    expect(await within(section).findByText(shown(50))).toBeTruthy()
    expect(within(section).queryByText(shown(51))).toBeNull()
    expect(button('Previous').disabled).toBe(true)
    fireEvent.click(button('Next'))
    expect(await within(section).findByText(shown(60))).toBeTruthy()
    expect(within(section).getByText(shown(51))).toBeTruthy()
    expect(within(section).queryByText(shown(50))).toBeNull()
    // Ten came back: there is no further page.
    expect(button('Next').disabled).toBe(true)
    fireEvent.click(button('Previous'))
    expect(await within(section).findByText(shown(1))).toBeTruthy()
    expect(button('Previous').disabled).toBe(true)
  })
})
