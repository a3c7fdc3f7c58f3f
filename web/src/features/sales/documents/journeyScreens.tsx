import { SavedDocumentsJourney } from './SavedDocumentsJourney.tsx'

export const documentJourneyScreens = {
  'saved-documents': () => <SavedDocumentsJourney />,
}
