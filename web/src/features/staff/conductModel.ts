import { roundMoney } from '../../shared/money/index.ts'
import type { DriverJob, Infraction, StaffLog } from './conductService.ts'

// What the conduct pages derive from their records: the search, the
// infraction steps on offer and the checks of the driver-job forms.

// A case-insensitive substring over the record's joined texts.
const matches = (texts: readonly string[], search: string): boolean => texts.join(' ').toLowerCase().includes(search.trim().toLowerCase())

export const logMatches = (log: StaffLog, search: string): boolean => matches([log.staff, log.category, log.description], search)
export const infractionMatches = (infraction: Infraction, search: string): boolean => matches([infraction.staff, infraction.description, infraction.status], search)
export const driverJobMatches = (job: DriverJob, search: string): boolean => matches([job.driver, job.description, job.pickUp, job.destination], search)

export type InfractionStep = 'notify' | 'review' | 'resolve'

// Notified first; review while notified and pending, resolve until resolved, both for reviewers only.
export function infractionSteps(infraction: Pick<Infraction, 'notified' | 'status'>, canReview: boolean): InfractionStep[] {
  const steps: InfractionStep[] = []
  if (!infraction.notified) steps.push('notify')
  if (canReview && infraction.notified && infraction.status === 'Pending') steps.push('review')
  if (canReview && infraction.status !== 'Resolved') steps.push('resolve')
  return steps
}

export const InfractionTypes = [
  { id: 0, name: 'Cash' },
  { id: 1, name: 'Point' },
] as const

const pad = (value: number): string => String(value).padStart(2, '0')

// A local date and time field's value ("2024-03-05T09:30").
export const localDateTime = (date: Date): string =>
  `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`

export const localDate = (date: Date): string => localDateTime(date).slice(0, 10)

export interface DriverJobForm {
  driverId: string
  description: string
  pickUp: string
  destination: string
  distance: string
  estimatedMinutes: string
  stops: string
  numberOfCartons: string
  startDate: string
  odometerBefore: string
}

export type FormErrors<Form> = Partial<Record<keyof Form, string>>

const number = (text: string): number => (text.trim() === '' ? Number.NaN : Number(text))
const required = (text: string): boolean => text.trim() !== ''

export function driverJobErrors(form: DriverJobForm): FormErrors<DriverJobForm> {
  const errors: FormErrors<DriverJobForm> = {}
  for (const field of ['driverId', 'description', 'pickUp', 'destination', 'startDate'] as const) if (!required(form[field])) errors[field] = 'Required'
  for (const field of ['distance', 'numberOfCartons', 'odometerBefore'] as const) if (!(number(form[field]) >= 0)) errors[field] = 'Enter 0 or more'
  for (const field of ['estimatedMinutes', 'stops'] as const) if (!(number(form[field]) >= 1)) errors[field] = 'Enter 1 or more'
  return errors
}

export const newDriverJobForm = (now: Date): DriverJobForm => ({
  driverId: '',
  description: '',
  pickUp: '',
  destination: '',
  distance: '0',
  estimatedMinutes: '1',
  stops: '1',
  numberOfCartons: '0',
  startDate: localDateTime(now),
  odometerBefore: '0',
})

// Distance carries one decimal, counts are whole.
export const driverJobBody = (form: DriverJobForm) => ({
  driverId: Number(form.driverId),
  description: form.description.trim(),
  pickUp: form.pickUp.trim(),
  destination: form.destination.trim(),
  distance: Math.round(Number(form.distance) * 10) / 10,
  estimatedMinutes: Math.round(Number(form.estimatedMinutes)),
  stops: Math.round(Number(form.stops)),
  numberOfCartons: Math.round(Number(form.numberOfCartons)),
  startDate: form.startDate,
  odometerBefore: Number(form.odometerBefore),
})

// The ending odometer may not read below the starting one.
export function completionErrors(job: Pick<DriverJob, 'odometerBefore'>, endDate: string, odometerAfter: string): { endDate?: string; odometerAfter?: string } {
  const reading = number(odometerAfter)
  return {
    ...(required(endDate) ? {} : { endDate: 'Required' }),
    ...(Number.isNaN(reading) ? { odometerAfter: 'Required' } : reading < job.odometerBefore ? { odometerAfter: `Cannot be below the starting reading (${String(job.odometerBefore)})` } : {}),
  }
}

// A cash value carries two decimals; an unreadable one counts as 0.
export const infractionValue = (text: string): number => {
  const value = Number(text)
  return Number.isFinite(value) ? roundMoney(value, 2) : 0
}
