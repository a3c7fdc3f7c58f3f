import { recordsReadBack, type ReadBack } from '../../shared/attemptKeys/index.ts'
import { heldReadBack, savedReadBack } from '../../shared/humanResources/heldReadBack.ts'
import { ConductService, type Infraction, type NewDriverJob, type NewInfraction, type NewStaffLog } from './conductService.ts'

// The service knows no conduct record by a key: after no answer the list it
// changes is read again. A new record is one holding what was sent that the
// list did not hold before; a step has landed when the record shows it.

const day = (date: string): string => date.slice(0, 10)
const minute = (date: string): string => date.slice(0, 16)

export const staffLogReadBack = recordsReadBack(
  async (log: NewStaffLog, signal) => (await ConductService.getStaffLogs({ staffId: log.staffId }, signal)).filter((found) => found.staffId === log.staffId && found.description === log.description && day(found.date) === log.date).map((found) => found.id),
  (): unknown => null,
  'the staff member’s logs',
)

export const logCategoryReadBack = savedReadBack((signal) => ConductService.getLogCategories(signal), (category) => category.id, (category, fields: { description: string }) => category.description === fields.description, 'the log categories')

// The list names the staff member but not their id: a new infraction is one of that description and date.
export const infractionReadBack = recordsReadBack(
  async (infraction: NewInfraction, signal) => (await ConductService.getInfractions(signal)).filter((found) => found.description === infraction.description && day(found.date) === infraction.date).map((found) => found.id),
  (): unknown => null,
  'the infractions',
)

export const driverJobReadBack = recordsReadBack(
  async (job: NewDriverJob, signal) =>
    (await ConductService.getDriverJobs(signal)).filter((found) => found.description === job.description && found.pickUp === job.pickUp && found.destination === job.destination && minute(found.startDate) === minute(job.startDate)).map((found) => found.id),
  (): unknown => null,
  'the driver jobs',
)

export const completionReadBack = (jobId: number) =>
  heldReadBack(async (_body: object, signal) => (await ConductService.getDriverJobs(signal)).some((job) => job.id === jobId && job.endDate !== null), (ended) => ended, null, 'the driver jobs')

type Step = { infractionId: number }
const infractionOf = async (step: Step, signal: AbortSignal): Promise<Infraction | null> => (await ConductService.getInfractions(signal)).find((found) => found.id === step.infractionId) ?? null

export const notifiedReadBack = heldReadBack(infractionOf, (found) => found?.notified === true, null, 'the infractions')
export const resolvedReadBack = (infractionId: number) => heldReadBack((_body: object, signal) => infractionOf({ infractionId }, signal), (found) => found?.status === 'Resolved', null, 'the infractions')

// What a review records is the service's; its status moving on from what it
// read before the review is the closest sign that it landed.
export const reviewedReadBack: ReadBack<Step, unknown> = {
  read: async (step, signal) => ({ status: (await infractionOf(step, signal))?.status ?? null }),
  where: 'the infractions',
  landed: (before, after) => {
    const [was, now] = [(before as { status: string | null }).status, (after as { status: string | null }).status]
    return was !== null && now !== null && now !== was ? { result: null } : null
  },
}
