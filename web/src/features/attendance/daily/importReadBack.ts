import { sameBody, type ReadBack } from '../../../shared/attemptKeys/index.ts'
import { AttendanceService, type ImportBody } from '../attendanceService.ts'

// The service knows an import by no key, and only it reads the device's
// layout, so the page cannot tell which logs a file holds. The closest read
// is the raw logs without a filter: logs held now that were not before show
// the import landed, and how many it brought.
export const importReadBack: ReadBack<ImportBody, { imported: number; duplicatesSkipped: number }> = {
  read: (_body, signal) => AttendanceService.logs({ staffId: null, from: '', to: '' }, signal),
  where: 'the raw attendance logs',
  landed: (before, after) => {
    const left = [...(before as readonly unknown[])]
    let imported = 0
    for (const log of after as readonly unknown[]) {
      const index = left.findIndex((earlier) => sameBody(earlier, log))
      if (index < 0) imported += 1
      else left.splice(index, 1)
    }
    return imported > 0 ? { result: { imported, duplicatesSkipped: 0 } } : null
  },
}
