import { describe, expect, it } from 'vitest'
import { completionErrors, driverJobBody, driverJobErrors, driverJobMatches, infractionMatches, infractionSteps, infractionValue, logMatches, newDriverJobForm } from './conductModel.ts'
import type { DriverJob, Infraction, StaffLog } from './conductService.ts'

const log: StaffLog = { id: 1, date: '2024-03-05', staff: 'Ann Okafor', staffId: 21, category: 'Commendation', description: 'Best seller', enteredBy: 'admin' }
const infraction: Infraction = { id: 1, date: '2024-03-05', staff: 'Tunde Bakare', description: 'Till short', status: 'Under Review', notified: true }
const job: DriverJob = { id: 1, driver: 'Chidi Obi', description: 'Restock', pickUp: 'Main warehouse', destination: 'Harbour', startDate: '2024-03-05T08:30', endDate: null, status: 'In Progress', odometerBefore: 12000 }

describe('the conduct lists search their joined texts, ignoring case', () => {
  it.each([
    ['a log by staff', () => logMatches(log, 'OKAFOR'), true],
    ['a log by category', () => logMatches(log, 'commend'), true],
    ['a log by description', () => logMatches(log, ' best '), true],
    ['a log not by who entered it', () => logMatches(log, 'admin'), false],
    ['an infraction by status', () => infractionMatches(infraction, 'under review'), true],
    ['an infraction by staff', () => infractionMatches(infraction, 'tunde'), true],
    ['an infraction elsewhere', () => infractionMatches(infraction, 'uniform'), false],
    ['a job by pick-up', () => driverJobMatches(job, 'warehouse'), true],
    ['a job by destination', () => driverJobMatches(job, 'HARB'), true],
    ['a job by driver', () => driverJobMatches(job, 'chidi'), true],
    ['a job not by status', () => driverJobMatches(job, 'progress'), false],
    ['anything by an empty search', () => driverJobMatches(job, '  '), true],
  ])('%s', (_name, run, expected) => {
    expect(run()).toBe(expected)
  })
})

describe('the infraction steps on offer', () => {
  it.each([
    { notified: false, status: 'Pending', canReview: false, steps: ['notify'] },
    { notified: false, status: 'Pending', canReview: true, steps: ['notify', 'resolve'] },
    { notified: true, status: 'Pending', canReview: true, steps: ['review', 'resolve'] },
    { notified: true, status: 'Pending', canReview: false, steps: [] },
    { notified: true, status: 'Under Review', canReview: true, steps: ['resolve'] },
    { notified: true, status: 'Resolved', canReview: true, steps: [] },
  ])('notified $notified, "$status", reviewer $canReview: $steps', ({ notified, status, canReview, steps }) => {
    expect(infractionSteps({ notified, status }, canReview)).toEqual(steps)
  })
})

describe('a new driver job', () => {
  const now = new Date(2024, 2, 5, 9, 7)
  const form = { ...newDriverJobForm(now), driverId: '25', description: ' Restock ', pickUp: 'Main warehouse', destination: 'Harbour' }

  it('starts now with one stop, one minute and zeros elsewhere', () => {
    expect(newDriverJobForm(now)).toMatchObject({ startDate: '2024-03-05T09:07', stops: '1', estimatedMinutes: '1', distance: '0', numberOfCartons: '0', odometerBefore: '0' })
  })

  it.each([
    ['a complete form', {}, {}],
    ['no driver', { driverId: '' }, { driverId: 'Required' }],
    ['no stops', { stops: '0' }, { stops: 'Enter 1 or more' }],
    ['no minutes', { estimatedMinutes: '' }, { estimatedMinutes: 'Enter 1 or more' }],
    ['a negative distance', { distance: '-2' }, { distance: 'Enter 0 or more' }],
    ['a blank destination', { destination: '  ' }, { destination: 'Required' }],
  ])('%s', (_name, change, errors) => {
    expect(driverJobErrors({ ...form, ...change })).toEqual(errors)
  })

  it('sends the distance with one decimal and the texts trimmed', () => {
    expect(driverJobBody({ ...form, distance: '12.345', stops: '2' })).toEqual({
      driverId: 25,
      description: 'Restock',
      pickUp: 'Main warehouse',
      destination: 'Harbour',
      distance: 12.3,
      estimatedMinutes: 1,
      stops: 2,
      numberOfCartons: 0,
      startDate: '2024-03-05T09:07',
      odometerBefore: 0,
    })
  })
})

describe('completing a driver job', () => {
  it.each([
    ['the same reading', '12000', {}],
    ['a higher reading', '12040.5', {}],
    ['a reading below the start', '11999', { odometerAfter: 'Cannot be below the starting reading (12000)' }],
    ['no reading', '', { odometerAfter: 'Required' }],
  ])('refuses or accepts %s', (_name, reading, errors) => {
    expect(completionErrors(job, '2024-03-05T12:00', reading)).toEqual(errors)
  })

  it('needs the end time', () => {
    expect(completionErrors(job, '', '12001')).toEqual({ endDate: 'Required' })
  })
})

it.each([
  ['1500', 1500],
  ['12.345', 12.35],
  ['1.005', 1.01],
  ['2.675', 2.68],
  ['', 0],
  ['abc', 0],
])('an infraction value "%s" is sent as %d', (text, value) => {
  expect(infractionValue(text)).toBe(value)
})
