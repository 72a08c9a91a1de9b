// The cross-engine tests in Chromium.
import { crossEngineSuite } from './suite.mjs';

crossEngineSuite('chromium');
