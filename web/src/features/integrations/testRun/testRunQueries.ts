import { queryOptions } from '@tanstack/react-query'
import { testStatusKeys } from '../queryKeys.ts'
import { getTestStatus } from './testRunService.ts'

// The query options of the integration-test harness's reads.
export const TestRunQueries = {
  // Whether the business service runs the suite at all.
  status: () => queryOptions(getTestStatus.query(testStatusKeys.all)),
}
